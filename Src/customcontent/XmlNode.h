#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace XERCES_CPP_NAMESPACE {
class DOMNode;
}

namespace CustomContent {

/// A node of a parsed document, with its names and texts in UTF-8. It is valid while `ReadXml` runs.
class XmlNode {
public:
    enum class Kind { Element, Text, CData, Other };

    explicit XmlNode(const xercesc::DOMNode& node) : node(&node) {}

    Kind GetKind() const;
    std::string GetName() const;
    /// Of a text or a CDATA section.
    std::string GetText() const;
    /// An absent attribute reads as empty.
    std::string GetAttributeAnsi(std::string_view name) const;

    std::vector<XmlNode> GetChildren() const;
    std::vector<XmlNode> GetChildElements() const;
    /// The text of the first child that is a CDATA section; empty without one.
    std::string GetFirstCData() const;

private:
    const xercesc::DOMNode* node;
};

/// Parses the text and hands its document element to `read`. False when the text is not well formed or `read`
/// answers false.
bool ReadXml(std::string_view text, const std::function<bool(const XmlNode&)>& read);

}  // namespace CustomContent
