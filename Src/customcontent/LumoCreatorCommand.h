#pragma once

#include "host/core/Errors.h"
#include "host/library/SymbolFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace CustomContent {

class LumoCreatorGlobals;
class XmlNode;

/// The part that a rule works on. Its parameters are held apart from the file until the whole rule has
/// succeeded, while the other sections are written at once.
struct EditedPart {
    Partfil::SymbolFile& file;
    Partfil::ParameterSection* parameters = nullptr;  ///< Null outside a rule.
};

/// One step of a generator rule.
class LumoCreatorCommand {
public:
    virtual ~LumoCreatorCommand() = default;

    virtual ErrorCode Execute(const EditedPart& part, const LumoCreatorGlobals& globals) const = 0;
    /// Fills a new command from its element of the rules file.
    virtual ErrorCode Read(const XmlNode& element);

protected:
    enum class Mode { InsertAfter, InsertBefore };

    /// The text without the double quotes at its two ends.
    static std::string Unquoted(std::string_view text);

    template <class Text>
    Text Join(const Text& present, const Text& added) const
    {
        return mode == Mode::InsertBefore ? added + present : present + added;
    }

    Mode mode = Mode::InsertAfter;
};

/// Adds text to one of the part's six scripts.
class LumoCreatorScriptCommand final : public LumoCreatorCommand {
public:
    LumoCreatorScriptCommand() = default;
    LumoCreatorScriptCommand(Partfil::Section script, std::string text)
        : script(script), text(std::move(text))
    {
    }

    ErrorCode Execute(const EditedPart& part, const LumoCreatorGlobals& globals) const override;
    ErrorCode Read(const XmlNode& element) override;

private:
    Partfil::Section script = Partfil::Section::Script2D;
    std::string text;
};

/// Adds text to the part's comment.
class LumoCreatorCommentCommand final : public LumoCreatorCommand {
public:
    ErrorCode Execute(const EditedPart& part, const LumoCreatorGlobals& globals) const override;
    ErrorCode Read(const XmlNode& element) override;

private:
    std::u16string text;
};

/// Replaces the list of the macros that the part calls.
class LumoCreatorCalledMacrosCommand final : public LumoCreatorCommand {
public:
    ErrorCode Execute(const EditedPart& part, const LumoCreatorGlobals& globals) const override;
    ErrorCode Read(const XmlNode& element) override;

private:
    ErrorCode ReadMacro(const XmlNode& element);

    std::vector<SyCalledMacroItem> entries;
};

}  // namespace CustomContent
