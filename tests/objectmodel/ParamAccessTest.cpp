/*
 * Checks how numeric, array and vector parameters are read, written and resized through a
 * parameter handle or an element, mostly with the parameters of a real straight duct. The last
 * test needs no element: it inserts texts into a list of zero-terminated descriptions that runs
 * parallel to the parameters.
 */
#include "objectmodel/parameters/ParamDescriptions.h"
#include "tests/support/Elements.h"

namespace {

using namespace ObjectModel;
using namespace Testing;
using namespace std::string_literals;

class ParamAccess : public Scenario {};

TEST_F(ParamAccess, WhatIsMissingReadsAsNothingAndIsNeverCreated)
{
    const Params original = MakeElement("Duct Straight 13")->GetAddParHandle();
    Params params = original;
    SetNumParam(params, "absent", 1.0);
    SetNumArrayParam(params, Param::Position, 4, 1, 1.0);
    EXPECT_EQ(ResizeArrayParam(params, "absent", 2, 2), ErrBadData);
    EXPECT_TRUE(params == original);

    EXPECT_EQ(FindParamIndex(params, "absent"), -1);
    EXPECT_EQ(GetStringParam(params, "absent"), "");
    EXPECT_FALSE(GetVectorArrayParam(params, Param::Position, 1, 2));
    EXPECT_FALSE(SetVectorArrayParam(params, Param::Position, 1, 2, {}));
}

TEST_F(ParamAccess, AnArrayIsResizedOnlyWhenTooSmallButThenExactly)
{
    const MEPObjectRef duct = MakeElement("Duct Straight 13");
    const auto size = [&] {
        const Lumo::VarInfo info = GetParamType(duct->GetAddParPtr(), Param::Position).value();
        return std::pair(info.rows, info.columns);
    };
    // The array starts as 3 by 3, so 2 by 2 already fits and nothing changes. Four rows do not
    // fit, and the array then becomes exactly 4 by 2, losing its third column.
    EnsureArrayParamSize(duct, Param::Position, 2, 2);
    EXPECT_EQ(size(), std::pair(3, 3));
    EnsureArrayParamSize(duct, Param::Position, 4, 2);
    EXPECT_EQ(size(), std::pair(4, 2));
    EXPECT_EQ(ResizeArrayParamOfObject(duct, Param::Position, 1, 1), NoError);
    EXPECT_EQ(size(), std::pair(1, 1));
    EXPECT_EQ(ResizeArrayParamOfObject(duct, Param::StraightLength, 2, 2), NoError);
    EXPECT_THAT(GetNumParam(duct->GetAddParPtr(), Param::StraightLength), Near(1.0));
}

TEST(ParamDescriptions, ATextGoesInAtItsIndexAndThePaddingIsZero)
{
    Params params;
    for (const char* name : {"a", "b", "c"}) LumoInsertNewVar(params, 0, name, {});
    // The s suffix keeps the embedded zeros, so the list has four characters: two texts, each with
    // its terminator.
    const std::u16string two = u"x\0y\0"s;
    struct Row {
        int index;
        std::u16string text;
        ErrorCode result;
        std::u16string list;
    };
    // With three parameters, index 3 is still in range, but two texts leave a gap before it; index
    // 4 is out of range. A refused insertion leaves the list untouched.
    const Row rows[] = {
        {1, u"new", NoError, u"x\0new\0y\0"s}, {0, u"n", NoError, u"n\0x\0y\0\0\0"s},
        {2, u"end", NoError, u"x\0y\0end\0"s}, {3, u"gap", ErrBadData, two},
        {4, u"far", ErrBadParamIndex, two},    {-1, u"neg", ErrBadParamIndex, two},
    };
    for (const Row& row : rows) {
        std::u16string list = two;
        EXPECT_EQ(InsertParamDescription(params, list, row.index, row.text), row.result) << row.index;
        EXPECT_EQ(list, row.list) << row.index;
    }
}

}  // namespace
