#include "standin/elements/ParameterStream.h"
#include "standin/elements/Parameters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    ASSERT_EQ(LumoModifyArrayDimensions(copy, copy.IndexOf("rows"), 3, 3), NoError);
    ASSERT_EQ(LumoInsertNewVar(copy, 0, "count", {VarType::Integer}), NoError);
    ASSERT_EQ(LumoInsertNewVar(copy, 1, "title", {VarType::String}), NoError);
    SetNumber(copy, "count", 4);

    EXPECT_THAT(Lines(copy), testing::ElementsAre("count = 4", "title = \"\"", "length = 1.23457",
                                                  "rows = [0 12 0][21 7 0][0 0 0]", "note = \"south\"",
                                                  "names = [\"End 1\" \"\"]"));
    EXPECT_TRUE(source == Sample());
    EXPECT_FALSE(source == copy);
}

TEST(ParameterBlock, WhatIsMissingIsNeitherReadNorCreated)
{
    ParameterBlock block = Sample();
    const int rows = block.IndexOf("rows");
    EXPECT_FALSE(LumoGetNumArrayVal(block, rows, 3, 1));
    EXPECT_FALSE(LumoGetNumArrayVal(block, rows, 1, 0));
    EXPECT_FALSE(LumoGetNumVar(block, block.IndexOf("note")));
    EXPECT_NE(LumoModifyNumArrayVal(block, rows, 1, 3, 5.0), NoError);
    EXPECT_NE(LumoModifyNumVar(block, block.IndexOf("width"), 5.0), NoError);
    EXPECT_NE(LumoInsertNewVar(block, 0, "rows", {}), NoError);
    EXPECT_TRUE(block == Sample());
}

TEST(ParameterBlock, IsReadBackWithOrWithoutItsPartAndRefusedWhenCutShort)
{
    ParameterBlock written = Sample();
    written.ResizeAt(written.IndexOf("rows"), 3, 1);
    SetText(written, "note", "");
    VM::OMemChannel out;
    ASSERT_EQ(WriteParameters(out, written), NoError);

    for (ParameterBlock read : {ParameterBlock(), Sample()}) {
        VM::IMemChannel in(out.GetData());
        EXPECT_EQ(ReadParameters(in, read), NoError);
        EXPECT_TRUE(read == written);
    }
    for (std::size_t size = 0; size < out.GetData().size(); ++size) {
        VM::IMemChannel in(std::span(out.GetData()).first(size));
        ParameterBlock read;
        EXPECT_NE(ReadParameters(in, read), NoError) << size;
    }
}

}  // namespace
}  // namespace Standin
