/*
 * Offers the parameter block through free functions that address a parameter by index and, for
 * arrays, by row and column. They hold no state: each passes its arguments to the block, which
 * checks them, and a getter answers a bad index, cell or kind with an empty optional where a
 * setter returns an error code. The integer and text getters also convert the result. The dump
 * turns a whole block into readable lines.
 */
#include "host/library/Lumo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

using Lumo::Cell;
using Lumo::ParameterBlock;
using Lumo::VarInfo;
using Lumo::VarType;

namespace {

// Rounds to the nearest integer, halves away from zero, and limits the result to the 32-bit range:
// 2.5 gives 3, and 3e9 gives 2147483647. NaN gives no value, because clamping would let it through
// to a cast that is undefined for it.
std::optional<std::int32_t> AsInteger(std::optional<double> number)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (!number || std::isnan(*number)) return std::nullopt;
    return static_cast<std::int32_t>(std::clamp<double>(std::round(*number), Limits::min(), Limits::max()));
}

// Keeps a missing text apart from an empty one.
std::optional<VM::UniString> AsText(std::optional<std::string_view> text)
{
    return text ? std::optional<VM::UniString>(*text) : std::nullopt;
}

std::string FormatCell(const ParameterBlock& block, std::int32_t index, Cell cell)
{
    constexpr double roundingNoise = 1e-12;
    // TextAt has a value only for text parameters, so the others fall through to the number.
    if (const auto text = block.TextAt(index, cell)) return fmt::format("\"{}\"", *text);
    const double number = block.NumberAt(index, cell).value_or(0.0);
    // Six significant digits hide small differences in calculated values: 1.0 / 3 prints as
    // 0.333333. Values below the noise limit, and negative zero, print as 0.
    return fmt::format("{:.6g}", std::abs(number) < roundingNoise ? 0.0 : number);
}

std::string FormatValue(const ParameterBlock& block, std::int32_t index)
{
    // The index must be valid, since the info is used without a check.
    const VarInfo info = *block.InfoAt(index);
    if (!info.isArray) return FormatCell(block, index, {});
    std::string text;
    // Cells count from 1. A 2 by 2 array prints as [1 0][0 1], and an array without rows as
    // nothing.
    for (std::int32_t row = 1; row <= info.rows; ++row) {
        text += '[';
        for (std::int32_t column = 1; column <= info.columns; ++column)
            text += (column > 1 ? " " : "") + FormatCell(block, index, {row, column});
        text += ']';
    }
    return text;
}

}  // namespace

// Decides how a caller should read a value; the block itself stores these types as doubles like
// the other numbers.
bool LumoIsIntType(VarType type)
{
    switch (type) {
    case VarType::Integer:
    case VarType::LightSwitch:
    case VarType::LineType:
    case VarType::Material:
    case VarType::FillPattern:
    case VarType::PenColor:
    case VarType::Boolean: return true;
    default: return false;
    }
}

// Names the types that are not numbers, so the integer types count as numbers too.
bool LumoIsNumType(VarType type)
{
    return type != VarType::String && type != VarType::Separator && type != VarType::Title;
}

// Gives -1 for an unknown name, which the getters and setters here accept as an index and answer
// as bad.
std::int32_t LumoGetIndexOfName(const ParameterBlock& block, std::string_view name)
{
    return block.IndexOf(name);
}

std::int32_t LumoGetVarNumber(const ParameterBlock& block)
{
    return block.Count();
}

std::optional<VarInfo> LumoGetVarType(const ParameterBlock& block, std::int32_t index)
{
    return block.InfoAt(index);
}

std::optional<std::int32_t> LumoGetIntVar(const ParameterBlock& block, std::int32_t index)
{
    return AsInteger(block.NumberAt(index));
}

std::optional<double> LumoGetNumVar(const ParameterBlock& block, std::int32_t index)
{
    return block.NumberAt(index);
}

std::optional<VM::UniString> LumoGetUStrVar(const ParameterBlock& block, std::int32_t index)
{
    return AsText(block.TextAt(index));
}

std::optional<std::int32_t> LumoGetIntArrayVal(const ParameterBlock& block, std::int32_t index,
                                               std::int32_t row, std::int32_t column)
{
    return AsInteger(block.NumberAt(index, {row, column}));
}

std::optional<double> LumoGetNumArrayVal(const ParameterBlock& block, std::int32_t index, std::int32_t row,
                                         std::int32_t column)
{
    return block.NumberAt(index, {row, column});
}

std::optional<VM::UniString> LumoGetUStrArrayVal(const ParameterBlock& block, std::int32_t index,
                                                 std::int32_t row, std::int32_t column)
{
    return AsText(block.TextAt(index, {row, column}));
}

std::optional<double> LumoGetParamA(const ParameterBlock& block)
{
    // Needs no check for a missing parameter, as the index -1 yields no value.
    return block.NumberAt(block.IndexOf("A"));
}

std::optional<double> LumoGetParamB(const ParameterBlock& block)
{
    return block.NumberAt(block.IndexOf("B"));
}

// The empty cell stands for the value of a plain parameter. An array has no such cell, because its
// rows start at 1, so this returns an error for one.
ErrorCode LumoModifyIntVar(ParameterBlock& block, std::int32_t index, std::int32_t value)
{
    return block.SetNumberAt(index, {}, value);
}

// The value is stored as given even for an integer type: 2.5 stays 2.5, and LumoGetIntVar then
// reads it as 3.
ErrorCode LumoModifyNumVar(ParameterBlock& block, std::int32_t index, double value)
{
    return block.SetNumberAt(index, {}, value);
}

ErrorCode LumoModifyUStrVar(ParameterBlock& block, std::int32_t index, std::string_view value)
{
    return block.SetTextAt(index, {}, value);
}

ErrorCode LumoModifyIntArrayVal(ParameterBlock& block, std::int32_t index, std::int32_t row,
                                std::int32_t column, std::int32_t value)
{
    return block.SetNumberAt(index, {row, column}, value);
}

ErrorCode LumoModifyNumArrayVal(ParameterBlock& block, std::int32_t index, std::int32_t row,
                                std::int32_t column, double value)
{
    return block.SetNumberAt(index, {row, column}, value);
}

ErrorCode LumoModifyUStrArrayVal(ParameterBlock& block, std::int32_t index, std::int32_t row,
                                 std::int32_t column, std::string_view value)
{
    return block.SetTextAt(index, {row, column}, value);
}

// Cells that exist in both sizes keep their row and column; new ones start as 0 or as an empty
// text.
ErrorCode LumoModifyArrayDimensions(ParameterBlock& block, std::int32_t index, std::int32_t rows,
                                    std::int32_t columns)
{
    return block.ResizeAt(index, rows, columns);
}

ErrorCode LumoModifyVarFlags(ParameterBlock& block, std::int32_t index, std::uint8_t flags)
{
    return block.SetFlagsAt(index, flags);
}

// The parameters from this index on move up by one, so indices looked up earlier must be looked up
// again.
ErrorCode LumoInsertNewVar(ParameterBlock& block, std::int32_t index, std::string_view name,
                           const VarInfo& info)
{
    return block.Insert(index, name, info);
}

// Calls takeLine once for each parameter, in block order.
void LumoDumpVariableHdl(const ParameterBlock& block,
                         const std::function<void(const VM::UniString&)>& takeLine)
{
    for (std::int32_t index = 0; index < block.Count(); ++index)
        takeLine(fmt::format("{} = {}", block.NameAt(index), FormatValue(block, index)));
}
