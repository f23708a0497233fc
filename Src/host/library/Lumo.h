#pragma once

#include "host/core/Containers.h"
#include "host/core/Errors.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Lumo {

enum class VarType : std::int16_t {
    Integer = 0,
    Length = 2,
    Angle = 3,
    Real = 4,
    LightSwitch = 5,
    RgbColor = 6,
    Intensity = 7,
    LineType = 8,
    Material = 9,
    FillPattern = 10,
    PenColor = 11,
    String = 12,
    Boolean = 13,
    Separator = 14,
    Title = 15,
};

/// A parameter's type and, for an array, its size.
struct VarInfo {
    VarType type = VarType::Real;
    bool isArray = false;
    std::int32_t rows = 0;
    std::int32_t columns = 0;

    bool operator==(const VarInfo&) const = default;
};

/// A cell of an array parameter, counted from 1. The default value addresses a scalar.
struct Cell {
    std::int32_t row = 0;
    std::int32_t column = 0;

    bool operator==(const Cell&) const = default;
};

/// The ordered parameters of a library part or of one of its elements, indexed from 0.
///
/// A block is a value. A copy shares everything with its source, and a write duplicates only the scalars
/// or the one array that it changes. A missing name has the index -1, which every operation refuses.
class ParameterBlock {
public:
    std::int32_t Count() const;
    std::int32_t IndexOf(std::string_view name) const;
    bool Has(std::string_view name) const { return IndexOf(name) >= 0; }

    /// Empty for an index out of range.
    std::string_view NameAt(std::int32_t index) const;
    std::optional<VarInfo> InfoAt(std::int32_t index) const;
    std::uint8_t FlagsAt(std::int32_t index) const;

    /// No answer for a missing parameter, one of the other kind (text or number) or a cell out of range.
    std::optional<double> NumberAt(std::int32_t index, Cell cell = {}) const;
    /// The view lasts until the block is next changed.
    std::optional<std::string_view> TextAt(std::int32_t index, Cell cell = {}) const;

    /// A write never creates a parameter or grows an array.
    ErrorCode SetNumberAt(std::int32_t index, Cell cell, double value);
    ErrorCode SetTextAt(std::int32_t index, Cell cell, std::string_view value);
    ErrorCode SetFlagsAt(std::int32_t index, std::uint8_t flags);

    /// Surviving cells keep their row and column; new ones hold 0 or an empty text.
    ErrorCode ResizeAt(std::int32_t index, std::int32_t rows, std::int32_t columns);

    /// Adds a parameter that holds 0 or an empty text. Fails for a name that is taken.
    ErrorCode Insert(std::int32_t index, std::string_view name, const VarInfo& info);

    bool operator==(const ParameterBlock& other) const;

private:
    struct Layout;
    struct Table;
    struct Values;

    Values& EditValues();
    Table& EditTable(std::int32_t slot);

    std::shared_ptr<Layout> layout;
    std::shared_ptr<Values> values;
};

}  // namespace Lumo

// The parameter interpreter's calls. An integer and a real access reach the same numeric cell.

bool LumoIsIntType(Lumo::VarType type);
bool LumoIsNumType(Lumo::VarType type);

/// Negative for a missing name.
std::int32_t LumoGetIndexOfName(const Lumo::ParameterBlock& block, std::string_view name);
std::int32_t LumoGetVarNumber(const Lumo::ParameterBlock& block);
std::optional<Lumo::VarInfo> LumoGetVarType(const Lumo::ParameterBlock& block, std::int32_t index);

std::optional<std::int32_t> LumoGetIntVar(const Lumo::ParameterBlock& block, std::int32_t index);
std::optional<double> LumoGetNumVar(const Lumo::ParameterBlock& block, std::int32_t index);
std::optional<VM::UniString> LumoGetUStrVar(const Lumo::ParameterBlock& block, std::int32_t index);
std::optional<std::int32_t> LumoGetIntArrayVal(const Lumo::ParameterBlock& block, std::int32_t index,
                                               std::int32_t row, std::int32_t column);
std::optional<double> LumoGetNumArrayVal(const Lumo::ParameterBlock& block, std::int32_t index,
                                         std::int32_t row, std::int32_t column);
std::optional<VM::UniString> LumoGetUStrArrayVal(const Lumo::ParameterBlock& block, std::int32_t index,
                                                 std::int32_t row, std::int32_t column);

/// The part's two main sizes, which are its parameters "A" and "B".
std::optional<double> LumoGetParamA(const Lumo::ParameterBlock& block);
std::optional<double> LumoGetParamB(const Lumo::ParameterBlock& block);

ErrorCode LumoModifyIntVar(Lumo::ParameterBlock& block, std::int32_t index, std::int32_t value);
ErrorCode LumoModifyNumVar(Lumo::ParameterBlock& block, std::int32_t index, double value);
ErrorCode LumoModifyUStrVar(Lumo::ParameterBlock& block, std::int32_t index, std::string_view value);
ErrorCode LumoModifyIntArrayVal(Lumo::ParameterBlock& block, std::int32_t index, std::int32_t row,
                                std::int32_t column, std::int32_t value);
ErrorCode LumoModifyNumArrayVal(Lumo::ParameterBlock& block, std::int32_t index, std::int32_t row,
                                std::int32_t column, double value);
ErrorCode LumoModifyUStrArrayVal(Lumo::ParameterBlock& block, std::int32_t index, std::int32_t row,
                                 std::int32_t column, std::string_view value);
ErrorCode LumoModifyArrayDimensions(Lumo::ParameterBlock& block, std::int32_t index, std::int32_t rows,
                                    std::int32_t columns);
ErrorCode LumoModifyVarFlags(Lumo::ParameterBlock& block, std::int32_t index, std::uint8_t flags);
ErrorCode LumoInsertNewVar(Lumo::ParameterBlock& block, std::int32_t index, std::string_view name,
                           const Lumo::VarInfo& info);

/// Hands out one line per parameter, without a line break. Numbers have six significant digits.
void LumoDumpVariableHdl(const Lumo::ParameterBlock& block,
                         const std::function<void(const VM::UniString&)>& takeLine);
