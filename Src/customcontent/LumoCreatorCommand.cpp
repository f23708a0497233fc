/*
 * Reads the script, comment and macro-list commands of the rules and carries them out on a part.
 * Read takes a command's settings from its XML element and has to succeed before Execute is used,
 * since Execute works from the stored settings. Scripts and comments are joined with what their
 * section already holds, while a macro list replaces its section.
 */
#include "customcontent/LumoCreatorCommand.h"

#include "customcontent/XmlNode.h"
#include "host/core/AnsiText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace CustomContent {
namespace {

using Partfil::Section;
using ScriptType = std::pair<std::string_view, Section>;

constexpr std::array<ScriptType, 6> ScriptTypes{{
    {"MasterScript", Section::MasterScript},
    {"2DScript", Section::Script2D},
    {"3DScript", Section::Script3D},
    {"PropertiesScript", Section::PropertiesScript},
    {"UIScript", Section::InterfaceScript},
    {"ParameterScript", Section::ParameterScript},
}};

std::string DecodeScript(std::string_view bytes)
{
    // Text behind the mark is taken byte for byte, anything else as UTF-16 to be converted.
    // AddScript writes the mark itself, so a further AddScript on the same section comes through
    // this branch and finds the earlier text unchanged.
    if (bytes.starts_with(Partfil::ByteOrderMark))
        return std::string(bytes.substr(Partfil::ByteOrderMark.size()));
    return UnicodeToAnsi(VM::Utf16FromBytes(bytes));
}

ErrorCode ReadUnID(const XmlNode& element, VM::UnID& id)
{
    const std::vector<XmlNode> children = element.GetChildren();
    if (children.empty()) return ErrBadData;
    const XmlNode::Kind kind = children.front().GetKind();
    if (kind != XmlNode::Kind::Text && kind != XmlNode::Kind::CData) return ErrBadData;
    return id.ConvertFromString(children.front().GetText());
}

}  // namespace

ErrorCode LumoCreatorCommand::Read(const XmlNode& element)
{
    // Any value but InsertBefore means after, so a misspelt mode is not reported.
    mode = element.GetAttributeAnsi("mode") == "InsertBefore" ? Mode::InsertBefore : Mode::InsertAfter;
    return NoError;
}

// Removes every quote at both ends, not just one pair: ""Door"" becomes Door, and text made of
// quotes alone becomes empty.
std::string LumoCreatorCommand::Unquoted(std::string_view text)
{
    while (text.starts_with('"')) text.remove_prefix(1);
    while (text.ends_with('"')) text.remove_suffix(1);
    return std::string(text);
}

ErrorCode LumoCreatorScriptCommand::Execute(const EditedPart& part, const LumoCreatorGlobals&) const
{
    // Keeps a command whose section is not one of the six scripts from overwriting other data.
    if (std::ranges::count(ScriptTypes, script, &ScriptType::second) == 0) return ErrBadData;

    const std::string present = DecodeScript(part.file.GetSectionDataRef(script).value_or(""));
    part.file.SetSectionDataRef(script, std::string(Partfil::ByteOrderMark) + Join(present, text));
    return NoError;
}

ErrorCode LumoCreatorScriptCommand::Read(const XmlNode& element)
{
    const auto type = std::ranges::find(ScriptTypes, element.GetAttributeAnsi("type"), &ScriptType::first);
    if (type == ScriptTypes.end()) return ErrBadData;

    script = type->second;
    text = element.GetFirstCData();
    return LumoCreatorCommand::Read(element);
}

ErrorCode LumoCreatorCommentCommand::Execute(const EditedPart& part, const LumoCreatorGlobals&) const
{
    const std::u16string present =
        VM::Utf16FromBytes(part.file.GetSectionDataRef(Section::Comment).value_or(""));
    part.file.SetSectionDataRef(Section::Comment, VM::Utf16ToBytes(Join(present, text)));
    return NoError;
}

ErrorCode LumoCreatorCommentCommand::Read(const XmlNode& element)
{
    text = AnsiToUnicode(element.GetFirstCData());
    return LumoCreatorCommand::Read(element);
}

ErrorCode LumoCreatorCalledMacrosCommand::Execute(const EditedPart& part, const LumoCreatorGlobals&) const
{
    std::string section = Partfil::MakeCalledMacrosSection(entries);
    if (section.empty()) return ErrBadData;
    part.file.SetSectionDataRef(Section::CalledMacros, std::move(section));
    return NoError;
}

ErrorCode LumoCreatorCalledMacrosCommand::Read(const XmlNode& element)
{
    // An unknown child or a bad macro fails the whole list, and ReadRule then drops the command,
    // so a part never gets a partial list.
    for (const XmlNode& child : element.GetChildElements())
        if (const ErrorCode error = child.GetName() == "Macro" ? ReadMacro(child) : ErrBadData) return error;
    return NoError;
}

ErrorCode LumoCreatorCalledMacrosCommand::ReadMacro(const XmlNode& element)
{
    SyCalledMacroItem macro;
    for (const XmlNode& child : element.GetChildElements()) {
        // Name and id may come in either order, and a repeated one replaces the earlier. Any other
        // element fails the macro.
        if (child.GetName() == "MName")
            macro.name = Unquoted(child.GetFirstCData());
        else if (const ErrorCode error = child.GetName() == "UNID" ? ReadUnID(child, macro.id) : ErrBadData)
            return error;
    }
    // Catches a missing name or id as well as a name that was nothing but quotes.
    if (macro.name.empty() || macro.id.main.IsNull()) return ErrBadData;
    entries.push_back(std::move(macro));
    return NoError;
}

}  // namespace CustomContent
