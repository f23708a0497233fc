/*
 * Parses XML held in memory with Xerces and shows it to a callback as light nodes that only point
 * into the DOM. `ReadXml` starts Xerces, and `Parse` builds the document and calls `read` on its
 * root while the parser that owns the document is still alive. A node kept after that would
 * dangle, so callers must copy out what they need.
 */
#include "customcontent/XmlNode.h"

#include "host/core/AnsiText.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <memory>

namespace CustomContent {
namespace {

using namespace xercesc;

std::string ToAnsi(const XMLCh* text)
{
    return text ? UnicodeToAnsi(text) : std::string();
}

/// Xerces counts its initialisations, so this does not disturb another user of it.
struct XercesScope {
    // If this throws, the destructor does not run, so a failed start is not matched by a
    // Terminate.
    XercesScope() { XMLPlatformUtils::Initialize(); }
    XercesScope(const XercesScope&) = delete;
    XercesScope& operator=(const XercesScope&) = delete;
    ~XercesScope() { XMLPlatformUtils::Terminate(); }
};

// Xerces objects of this kind are freed by `release`, not `delete`; the document goes with its
// parser.
struct Release {
    void operator()(DOMLSParser* parser) const { parser->release(); }
};

bool Parse(std::string_view text, const std::function<bool(const XmlNode&)>& read)
{
    DOMImplementation* implementation = DOMImplementationRegistry::getDOMImplementation(u"LS");
    if (!implementation) return false;
    const std::unique_ptr<DOMLSParser, Release> parser(
        implementation->createLSParser(DOMImplementationLS::MODE_SYNCHRONOUS, nullptr));
    if (!parser) return false;
    // Keeps the parser from fetching external entities that the text names by itself.
    parser->getDomConfig()->setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);

    MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), u"rules");
    // The source lives on the stack, so the wrapper must not adopt and delete it.
    Wrapper4InputSource input(&source, /*adoptFlag=*/false);
    try {
        const DOMDocument* document = parser->parse(&input);
        const DOMElement* root = document ? document->getDocumentElement() : nullptr;
        return root && read(XmlNode(*root));
    } catch (const DOMException&) {
        return false;
    } catch (const XMLException&) {
        return false;
    }
}

}  // namespace

XmlNode::Kind XmlNode::GetKind() const
{
    switch (node->getNodeType()) {
    case DOMNode::ELEMENT_NODE: return Kind::Element;
    case DOMNode::TEXT_NODE: return Kind::Text;
    case DOMNode::CDATA_SECTION_NODE: return Kind::CData;
    default: return Kind::Other;
    }
}

std::string XmlNode::GetName() const
{
    return ToAnsi(node->getNodeName());
}

std::string XmlNode::GetText() const
{
    return ToAnsi(node->getNodeValue());
}

std::string XmlNode::GetAttributeAnsi(std::string_view name) const
{
    // The cast below is valid for elements only; other nodes answer as if the attribute were
    // absent.
    if (GetKind() != Kind::Element) return {};
    return ToAnsi(static_cast<const DOMElement*>(node)->getAttribute(AnsiToUnicode(name).c_str()));
}

std::vector<XmlNode> XmlNode::GetChildren() const
{
    std::vector<XmlNode> children;
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        children.emplace_back(*child);
    return children;
}

std::vector<XmlNode> XmlNode::GetChildElements() const
{
    std::vector<XmlNode> elements = GetChildren();
    // Drops the white space between tags and the comments, which are nodes too.
    std::erase_if(elements, [](const XmlNode& child) { return child.GetKind() != Kind::Element; });
    return elements;
}

std::string XmlNode::GetFirstCData() const
{
    for (const XmlNode& child : GetChildren())
        if (child.GetKind() == Kind::CData) return child.GetText();
    return {};
}

bool ReadXml(std::string_view text, const std::function<bool(const XmlNode&)>& read)
{
    try {
        // The parser is local to `Parse` and so is gone before this scope shuts Xerces down.
        const XercesScope xerces;
        return Parse(text, read);
    } catch (const XMLException&) {
        return false;  // Xerces could not start
    }
}

}  // namespace CustomContent
