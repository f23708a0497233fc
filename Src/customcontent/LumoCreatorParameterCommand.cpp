/*
 * Reads one parameter step of a rule from XML and later applies it to a part's parameters. `Read`
 * descends from the type element through its details to the values and stores them; `Execute`
 * finds or inserts the parameter and hands its index on to the description, the flags and the
 * value writes. Globals are resolved only in `Execute`, so a command once read can serve several
 * parts. The first error ends either phase, and what `Execute` has changed by then stays changed
 * in the parameters it was given.
 */
#include "customcontent/LumoCreatorParameterCommand.h"

#include "customcontent/LumoCreator.h"
#include "customcontent/LumoCreatorGlobals.h"
#include "customcontent/XmlNode.h"
#include "geometry/services/LeadingNumber.h"
#include "host/core/AnsiText.h"
#include "objectmodel/parameters/ParamDescriptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace CustomContent {
namespace {

using Lumo::VarType;
using TypeElement = std::pair<std::string_view, VarType>;

constexpr std::array<TypeElement, 15> TypeElements{{
    {"Integer", VarType::Integer},
    {"Length", VarType::Length},
    {"Angle", VarType::Angle},
    {"RealNum", VarType::Real},
    {"LightSwitch", VarType::LightSwitch},
    {"ColorRGB", VarType::RgbColor},
    {"Intensity", VarType::Intensity},
    {"LineType", VarType::LineType},
    {"Material", VarType::Material},
    {"FillPattern", VarType::FillPattern},
    {"PenColor", VarType::PenColor},
    {"String", VarType::String},
    {"Boolean", VarType::Boolean},
    {"Separator", VarType::Separator},
    {"Title", VarType::Title},
}};

/// From the lowest bit up.
constexpr std::array<std::string_view, 8> FlagElements{"ParFlg_Child",    "ParFlg_BoldName", "ParFlg_Fixed",
                                                       "ParFlg_Unique",   "ParFlg_SHidden",  "ParFlg_Open",
                                                       "ParFlg_Disabled", "ParFlg_Hidden"};

constexpr std::int32_t MaxDimension = 50;

// Text that yields no number counts as 0, which the range checks on rows and port numbers then
// refuse.
std::int32_t LeadingInteger(std::string_view text)
{
    return Kelvra::ReadLeadingNumber<std::int32_t>(text).value_or(0);
}

double LeadingReal(std::string_view text)
{
    const double number = Kelvra::ReadLeadingNumber<double>(text).value_or(0.0);
    // An infinity or NaN becomes 0 instead of reaching the part.
    return std::isfinite(number) ? number : 0.0;
}

bool IsWithin(std::int32_t value, std::int32_t lowest, std::int32_t highest)
{
    return value >= lowest && value <= highest;
}

}  // namespace

LumoCreatorParameterCommand::LumoCreatorParameterCommand(Operation operation) : operation(operation)
{
    // A new parameter gets its flags written even when the rule gives none. For Set the optional
    // stays empty, so that the present flags are left alone.
    if (operation == Operation::Add) flags = 0;
}

ErrorCode LumoCreatorParameterCommand::Read(const XmlNode& element)
{
    if (operation == Operation::Add) position = element.GetAttributeAnsi("position");
    for (const XmlNode& child : element.GetChildElements())
        if (const ErrorCode error = ReadTypeElement(child)) return error;
    return LumoCreatorCommand::Read(element);
}

ErrorCode LumoCreatorParameterCommand::ReadTypeElement(const XmlNode& element)
{
    const auto type = std::ranges::find(TypeElements, element.GetName(), &TypeElement::first);
    if (type == TypeElements.end()) return ErrBadData;

    // Has to come before the details, because `ReadDetail` rebuilds `info` from this type.
    info.type = type->second;
    name = element.GetAttributeAnsi("name");
    for (const XmlNode& child : element.GetChildElements())
        if (const ErrorCode error = ReadDetail(child)) return error;
    return NoError;
}

ErrorCode LumoCreatorParameterCommand::ReadDetail(const XmlNode& element)
{
    const std::string detail = element.GetName();
    if (detail == "Flags") return ReadFlags(element);
    // In a Set command a description falls through to the value handling, where its name is
    // refused.
    if (detail == "Description" && operation == Operation::Add) {
        description = AnsiToUnicode(Unquoted(element.GetFirstCData()));
        return NoError;
    }

    // Once a value is stored, a further value element is an error.
    if (!values.empty()) return ErrBadData;
    // This counts even for an ArrayValues element without cells, so Add can create an array and
    // write nothing to it.
    valuesGiven = true;
    if (detail == "ArrayValues") return ReadArrayValues(element);
    info = {info.type};
    return detail == "Value" ? ReadValue(element, {}) : ErrBadData;
}

ErrorCode LumoCreatorParameterCommand::ReadFlags(const XmlNode& element)
{
    // An empty Flags element therefore clears all flags, also those of a present parameter.
    flags = 0;
    for (const XmlNode& child : element.GetChildElements()) {
        // The place in the table is the bit number: ParFlg_Child gives 1 and ParFlg_Fixed, at
        // index 2, gives 4, so both together make 5.
        const auto flag = std::ranges::find(FlagElements, child.GetName());
        if (flag == FlagElements.end()) return ErrBadData;
        *flags |= 1 << (flag - FlagElements.begin());
    }
    return NoError;
}

/// The rules give a one-dimensional array no columns, where the host gives it one.
ErrorCode LumoCreatorParameterCommand::ReadArrayValues(const XmlNode& element)
{
    const std::int32_t rows = LeadingInteger(element.GetAttributeAnsi("FirstDimension"));
    const std::int32_t columns = LeadingInteger(element.GetAttributeAnsi("SecondDimension"));
    if (!IsWithin(rows, 1, MaxDimension) || !IsWithin(columns, 0, MaxDimension)) return ErrBadData;
    // FirstDimension 4 without a SecondDimension makes an array of 4 by 1.
    info = {info.type, /*isArray=*/true, rows, std::max(columns, 1)};

    for (const XmlNode& child : element.GetChildElements()) {
        const std::int32_t row = LeadingInteger(child.GetAttributeAnsi("Row"));
        const std::int32_t column = LeadingInteger(child.GetAttributeAnsi("Column"));
        // Without columns the cell's column must be 0 or absent, and is stored as 1 below. With
        // three columns it must be 1 to 3.
        if (child.GetName() != "AVal" || !IsWithin(row, 1, rows) ||
            !IsWithin(column, std::min(columns, 1), columns))
            return ErrBadData;
        if (const ErrorCode error = ReadValue(child, {row, std::max(column, 1)})) return error;
    }
    return NoError;
}

ErrorCode LumoCreatorParameterCommand::ReadValue(const XmlNode& element, Lumo::Cell cell)
{
    // The reference stays good because nothing more is added to `values` before this call returns.
    Value& value = values.emplace_back(Value{cell});
    // The first CDATA section or element settles the value and replaces any text gathered before
    // it, such as a line break after the tag. Plain text is gathered to the end and keeps its
    // quotes.
    for (const XmlNode& child : element.GetChildren()) {
        switch (child.GetKind()) {
        case XmlNode::Kind::CData: value.text = Unquoted(child.GetText()); return NoError;
        case XmlNode::Kind::Element:
            return child.GetName() == "Global" ? ReadGlobal(child, value) : ErrBadData;
        case XmlNode::Kind::Text: value.text += child.GetText(); break;
        case XmlNode::Kind::Other: break;
        }
    }
    return NoError;
}

ErrorCode LumoCreatorParameterCommand::ReadGlobal(const XmlNode& element, Value& value)
{
    const std::string index = element.GetAttributeAnsi("index");
    // The rules count ports from 1 and the globals from 0, so index 3 becomes 2, and no index
    // means the first port.
    const std::int32_t portNumber = index.empty() ? 1 : LeadingInteger(index);
    if (!IsWithin(portNumber, 1, LumoCreatorGlobals::MaxPorts)) return ErrBadData;

    value.global = element.GetAttributeAnsi("name");
    value.portIndex = portNumber - 1;
    value.text = element.GetAttributeAnsi("default");
    return LumoCreator::IsKnownGlobal(value.global) ? NoError : ErrBadData;
}

ErrorCode LumoCreatorParameterCommand::Execute(const EditedPart& part,
                                               const LumoCreatorGlobals& globals) const
{
    if (!part.parameters) return ErrBadData;
    // Comes before the completeness check, so a command without a name does nothing and is no
    // error.
    if (name.empty()) return NoError;
    if (!IsComplete()) return ErrBadData;

    auto& [variables, descriptions] = *part.parameters;
    std::int32_t index = 0;
    ErrorCode error = operation == Operation::Add ? Insert(variables, index) : FindAndGrow(variables, index);
    if (!error && description)
        error = ObjectModel::InsertParamDescription(variables, descriptions, index, *description);
    // Asks whether flags are present, not whether they differ from 0: a 0 is written too.
    if (!error && flags) error = LumoModifyVarFlags(variables, index, *flags);

    for (auto value = values.begin(); !error && value != values.end(); ++value) {
        // A literal is looked up as well, under its empty name, and falls back on its own text
        // when nothing is found. A global set to an empty text gives way to the default in the
        // same manner.
        const std::string_view given = globals.Get(value->global, value->portIndex);
        error = Write(variables, index, value->cell, given.empty() ? std::string_view(value->text) : given);
    }
    return error;
}

bool LumoCreatorParameterCommand::IsComplete() const
{
    if (operation == Operation::Set) return flags || valuesGiven;
    // A title must come without values and every other type with them. The description must be
    // given but may be empty.
    return description && valuesGiven == (info.type != VarType::Title);
}

ErrorCode LumoCreatorParameterCommand::FindAndGrow(Lumo::ParameterBlock& variables, std::int32_t& index) const
{
    index = LumoGetIndexOfName(variables, name);
    const std::optional<Lumo::VarInfo> present = LumoGetVarType(variables, index);
    if (!present || present->isArray != info.isArray) return ErrBadData;
    if (present->rows >= info.rows && present->columns >= info.columns) return NoError;
    // Each dimension can only grow: a present array of 3 by 5 and a command for 4 by 2 give 4 by
    // 5, so no present cell is cut off.
    return LumoModifyArrayDimensions(variables, index, std::max(present->rows, info.rows),
                                     std::max(present->columns, info.columns));
}

ErrorCode LumoCreatorParameterCommand::Insert(Lumo::ParameterBlock& variables, std::int32_t& index) const
{
    if (position.empty()) {
        // Without a neighbour to go by, the new parameter becomes the last or the first.
        index = mode == Mode::InsertAfter ? LumoGetVarNumber(variables) : 0;
    } else {
        index = LumoGetIndexOfName(variables, position);
        if (index < 0) return ErrBadData;
        // Beside a parameter at index 4 the new one takes 5, or 4 with InsertBefore.
        if (mode == Mode::InsertAfter) ++index;
    }
    return LumoInsertNewVar(variables, index, name, info);
}

/// The command's type, not the parameter's, decides how the text is read.
ErrorCode LumoCreatorParameterCommand::Write(Lumo::ParameterBlock& variables, std::int32_t index,
                                             Lumo::Cell cell, std::string_view text) const
{
    const auto [row, column] = cell;
    if (info.type == VarType::String)
        return info.isArray ? LumoModifyUStrArrayVal(variables, index, row, column, text)
                            : LumoModifyUStrVar(variables, index, text);
    // Text without a number is written as 0 here and for the real types; it does not fail the
    // command.
    if (LumoIsIntType(info.type))
        return info.isArray ? LumoModifyIntArrayVal(variables, index, row, column, LeadingInteger(text))
                            : LumoModifyIntVar(variables, index, LeadingInteger(text));
    if (LumoIsNumType(info.type))
        return info.isArray ? LumoModifyNumArrayVal(variables, index, row, column, LeadingReal(text))
                            : LumoModifyNumVar(variables, index, LeadingReal(text));
    return ErrBadData;
}

}  // namespace CustomContent
