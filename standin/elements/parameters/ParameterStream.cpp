#include "standin/elements/parameters/ParameterStream.h"

#include <string>
#include <vector>

namespace Standin {

namespace {

using Lumo::Cell;
using Lumo::ParameterBlock;
using Lumo::VarInfo;

struct Declaration {
    std::string name;
    VarInfo info;
    std::uint8_t flags = 0;
};

template <class Visit>
void ForEachCell(const VarInfo& info, Visit visit)
{
    if (!info.isArray) return visit(Cell{});
    for (std::int32_t row = 1; row <= info.rows && info.columns > 0; ++row)
        for (std::int32_t column = 1; column <= info.columns; ++column) visit(Cell{row, column});
}

ErrorCode ReadDeclarations(VM::IChannel& channel, std::vector<Declaration>& declarations)
{
    std::uint32_t count = 0;
    if (const ErrorCode error = channel.ReadCount(count)) return error;
    declarations.resize(count);
    std::int64_t cells = 0;
    for (auto& [name, info, flags] : declarations) {
        if (const ErrorCode error =
                channel.ReadAll(name, info.type, info.isArray, info.rows, info.columns, flags))
            return error;
        if (info.rows < 0 || info.columns < 0) return channel.Fail(ErrBadData);
        cells += std::int64_t{info.rows} * info.columns;
        if (static_cast<std::size_t>(cells) > channel.GetAvailable()) return channel.Fail(ErrBadData);
    }
    return NoError;
}

bool HasTheseParameters(const ParameterBlock& block, const std::vector<Declaration>& declarations)
{
    if (block.Count() != std::ssize(declarations)) return false;
    for (std::int32_t index = 0; index < block.Count(); ++index) {
        const Declaration& declared = declarations[index];
        const VarInfo info = *block.InfoAt(index);
        if (block.NameAt(index) != declared.name || info.type != declared.info.type ||
            info.isArray != declared.info.isArray)
            return false;
    }
    return true;
}

ErrorCode Declare(ParameterBlock& block, const std::vector<Declaration>& declarations)
{
    if (!HasTheseParameters(block, declarations)) block = {};
    for (std::int32_t index = 0; index < std::ssize(declarations); ++index) {
        const auto& [name, info, flags] = declarations[index];
        if (index == block.Count() && block.Insert(index, name, info) != NoError) return ErrBadData;
        if (info.isArray && block.ResizeAt(index, info.rows, info.columns) != NoError) return ErrBadData;
        block.SetFlagsAt(index, flags);
    }
    return NoError;
}

}  // namespace

ErrorCode WriteParameters(VM::OChannel& channel, const ParameterBlock& block)
{
    ErrorCode error = channel.Write(static_cast<std::uint32_t>(block.Count()));
    for (std::int32_t index = 0; index < block.Count() && !error; ++index) {
        const VarInfo info = *block.InfoAt(index);
        error = channel.WriteAll(block.NameAt(index), info.type, info.isArray, info.rows, info.columns,
                                 block.FlagsAt(index));
    }
    for (std::int32_t index = 0; index < block.Count(); ++index) {
        ForEachCell(*block.InfoAt(index), [&](Cell cell) {
            const auto text = block.TextAt(index, cell);
            // A block takes a negative zero for the zero that it holds, so none is stored.
            if (!error)
                error = text ? channel.Write(*text) : channel.Write(*block.NumberAt(index, cell) + 0.0);
        });
    }
    return error;
}

ErrorCode ReadParameters(VM::IChannel& channel, ParameterBlock& block)
{
    std::vector<Declaration> declarations;
    if (const ErrorCode error = ReadDeclarations(channel, declarations)) return error;
    if (const ErrorCode error = Declare(block, declarations)) return channel.Fail(error);

    std::string text;
    double number = 0.0;
    for (std::int32_t index = 0; index < block.Count(); ++index) {
        const VarInfo& info = declarations[index].info;
        ForEachCell(info, [&](Cell cell) {
            if (info.type == Lumo::VarType::String) {
                if (channel.Read(text) == NoError) block.SetTextAt(index, cell, text);
            } else if (channel.Read(number) == NoError) {
                block.SetNumberAt(index, cell, number);
            }
        });
    }
    return channel.GetStatus();
}

}  // namespace Standin
