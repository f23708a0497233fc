/*
 * Exercises parameter blocks through the free functions that declare, write, resize, dump and
 * serialize them. Several tests start from Sample() and later compare a block with a freshly built
 * Sample(), which shows that nothing changed without listing the contents. Lines() gives the
 * printed form of a block and Cells() the exact numbers of one array. Array cells are addressed
 * from 1, row first, while the variables themselves are addressed from 0.
 */
#include "standin/elements/parameters/ParameterStream.h"
#include "standin/elements/parameters/Parameters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace Standin {
namespace {

using Lumo::ParameterBlock;
using Lumo::VarType;

ParameterBlock Sample()
{
    ParameterBlock block;
    Declare(block, "length", {VarType::Length});
    Declare(block, "rows", {VarType::Real, true, 2, 2});
    Declare(block, "note", {VarType::String});
    Declare(block, "names", {VarType::String, true, 1, 2});
    SetNumber(block, "length", 1.23456789);
    // Each number spells its own cell, 12 for row 1 column 2 and 21 for row 2 column 1, so swapped
    // indices would show. The two diagonal cells stay unwritten and read as 0.
    SetNumber(block, "rows", 12, {1, 2});
    SetNumber(block, "rows", 21, {2, 1});
    SetText(block, "note", "north");
    SetText(block, "names", "End 1", {1, 1});
    return block;
}

std::vector<std::string> Lines(const ParameterBlock& block)
{
    std::vector<std::string> lines;
    LumoDumpVariableHdl(block, [&](const std::string& line) { lines.push_back(line); });
    return lines;
}

TEST(ParameterBlock, ChangingACopyLeavesItsSourceAlone)
{
    const ParameterBlock source = Sample();
    ParameterBlock copy = source;
    SetNumber(copy, "rows", 7, {2, 2});
    SetText(copy, "note", "south");
    // Growing from 2 by 2 to 3 by 3 must keep each value at its row and column, not at its running
    // position: 21 stays at the start of the second row.
    ASSERT_EQ(LumoModifyArrayDimensions(copy, copy.IndexOf("rows"), 3, 3), NoError);
    // Inserting at 0 and then at 1 puts both new variables before "length" and moves "rows" from
    // index 1 to 3, so an index looked up earlier no longer fits.
    ASSERT_EQ(LumoInsertNewVar(copy, 0, "count", {VarType::Integer}), NoError);
    ASSERT_EQ(LumoInsertNewVar(copy, 1, "title", {VarType::String}), NoError);
    SetNumber(copy, "count", 4);

    EXPECT_THAT(Lines(copy), testing::ElementsAre("count = 4", "title = \"\"", "length = 1.23457",
                                                  "rows = [0 12 0][21 7 0][0 0 0]", "note = \"south\"",
                                                  "names = [\"End 1\" \"\"]"));
    // Compared as a block, not as printed lines, because the dump rounds: 1.23456789 prints as
    // 1.23457.
    EXPECT_TRUE(source == Sample());
    EXPECT_FALSE(source == copy);
}

TEST(ParameterBlock, WhatIsMissingIsNeitherReadNorCreated)
{
    ParameterBlock block = Sample();
    const int rows = block.IndexOf("rows");
    // Row 3 is one past the last row, and column 0 lies just before the first column.
    EXPECT_FALSE(LumoGetNumArrayVal(block, rows, 3, 1));
    EXPECT_FALSE(LumoGetNumArrayVal(block, rows, 1, 0));
    // The variable exists but holds text, so a numeric read gives nothing instead of a converted
    // value.
    EXPECT_FALSE(LumoGetNumVar(block, block.IndexOf("note")));
    EXPECT_NE(LumoModifyNumArrayVal(block, rows, 1, 3, 5.0), NoError);
    EXPECT_NE(LumoModifyNumVar(block, block.IndexOf("width"), 5.0), NoError);
    EXPECT_NE(LumoInsertNewVar(block, 0, "rows", {}), NoError);
    EXPECT_TRUE(block == Sample());
}

/// Every cell of an array, row by row.
std::vector<double> Cells(const ParameterBlock& block, std::string_view name)
{
    // The info and the cells are dereferenced unchecked, so the name must belong to a declared
    // numeric array.
    const int index = block.IndexOf(name);
    const Lumo::VarInfo info = *block.InfoAt(index);
    std::vector<double> cells;
    for (int row = 1; row <= info.rows; ++row)
        for (int column = 1; column <= info.columns; ++column)
            cells.push_back(*LumoGetNumArrayVal(block, index, row, column));
    return cells;
}

TEST(ParameterBlock, AnArrayHoldsWhatWasLastWrittenToEachCell)
{
    // A port's rows, and an array too large to keep only the cells that are not 0.
    for (const auto& [rows, columns] : {std::pair{2, 26}, std::pair{9, 9}}) {
        ParameterBlock block;
        Declare(block, "cells", {VarType::Real, true, rows, columns});
        std::vector<double> expected(static_cast<std::size_t>(rows) * columns, 0.0);
        const auto write = [&](std::size_t cell, double value) {
            // With 26 columns, cell 27 becomes row 27 / 26 + 1 = 2 and column 27 % 26 + 1 = 2. A
            // failed assertion leaves only this lambda, before the expected value is changed.
            const int row = static_cast<int>(cell) / columns + 1;
            const int column = static_cast<int>(cell) % columns + 1;
            ASSERT_EQ(LumoModifyNumArrayVal(block, block.IndexOf("cells"), row, column, value), NoError);
            expected[cell] = value;
        };
        // The cells are filled from the last to the first, and cells 1, 4, 7 and so on are left
        // unwritten. The comparison comes before the decrement, so the unsigned counter ends the
        // loop at 0.
        for (std::size_t cell = expected.size(); cell-- > 0;)
            if (cell % 3 != 1) write(cell, 0.5 * static_cast<double>(cell) + 1);
        const ParameterBlock filled = block;
        const std::vector<double> filledCells = expected;
        // These writes clear a filled cell, put a zero into the unwritten cell 7, overwrite cell
        // 8, and then fill cell 7 between filled neighbours.
        write(0, 0.0);
        write(expected.size() - 1, -0.0);
        write(7, 0.0);
        write(8, 2.5);
        write(7, -3.0);

        EXPECT_EQ(Cells(block, "cells"), expected) << rows << "x" << columns;
        // Comparing doubles treats -0.0 and 0.0 as equal, so the sign needs a check of its own.
        EXPECT_TRUE(std::signbit(Cells(block, "cells").back()));
        EXPECT_EQ(Cells(filled, "cells"), filledCells);
    }
}

TEST(ParameterBlock, ResizingAnArrayKeepsTheCellsThatRemain)
{
    ParameterBlock block;
    Declare(block, "cells", {VarType::Real, true, 2, 30});
    const int index = block.IndexOf("cells");
    SetNumber(block, "cells", 12, {1, 2});
    SetNumber(block, "cells", 230, {2, 30});
    // Copied before cell (2, 1) is touched. That cell then goes to 5 and back to -0.0, which must
    // still compare equal to a cell that was never written.
    ParameterBlock withoutZero = block;
    SetNumber(block, "cells", 5, {2, 1});
    SetNumber(block, "cells", -0.0, {2, 1});
    EXPECT_TRUE(withoutZero == block);

    ASSERT_EQ(LumoModifyArrayDimensions(block, index, 3, 30), NoError);
    SetNumber(block, "cells", 330, {3, 30});
    EXPECT_EQ(Number(block, "cells", {2, 30}), 230);
    // Shrinking drops 230 and 330, which lie in column 30, and keeps 12 at row 1, column 2.
    ASSERT_EQ(LumoModifyArrayDimensions(block, index, 2, 2), NoError);
    EXPECT_EQ(Cells(block, "cells"), (std::vector<double>{0, 12, 0, 0}));
    EXPECT_TRUE(std::signbit(Number(block, "cells", {2, 1})));
}

TEST(ParameterBlock, BlocksThatHoldTheSameTextKeepItThroughEachOthersChangesAndEnds)
{
    // The optional lets this block be destroyed midway, while the other one still holds equal
    // text.
    auto first = std::make_optional(Sample());
    ParameterBlock second = Sample();
    SetText(*first, "note", "south");
    SetText(second, "note", "south");
    SetText(*first, "note", "east");
    EXPECT_EQ(Text(second, "note"), "south");

    first.reset();
    ParameterBlock third = Sample();
    SetText(third, "note", "east");
    SetText(second, "note", "east");
    EXPECT_EQ(Text(third, "note"), "east");
    EXPECT_EQ(Text(second, "names", {1, 1}), "End 1");
}

TEST(ParameterBlock, IsReadBackWithOrWithoutItsPartAndRefusedWhenCutShort)
{
    ParameterBlock written = Sample();
    // The new dimensions and the empty text differ from Sample(), so reading into a filled block
    // must replace both.
    written.ResizeAt(written.IndexOf("rows"), 3, 1);
    SetText(written, "note", "");
    VM::OMemChannel out;
    ASSERT_EQ(WriteParameters(out, written), NoError);

    for (ParameterBlock read : {ParameterBlock(), Sample()}) {
        VM::IMemChannel in(out.GetData());
        EXPECT_EQ(ReadParameters(in, read), NoError);
        EXPECT_TRUE(read == written);
    }
    // Tries each shorter length from 0 up to one byte less than the whole.
    for (std::size_t size = 0; size < out.GetData().size(); ++size) {
        VM::IMemChannel in(std::span(out.GetData()).first(size));
        ParameterBlock read;
        EXPECT_NE(ReadParameters(in, read), NoError) << size;
    }
}

}  // namespace
}  // namespace Standin
