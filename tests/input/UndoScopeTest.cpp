/*
 * Adds a duct inside undo scopes that are committed, cancelled, nested or simply left, then reads
 * the undo names and the project dump to see which changes stayed. A scope is settled by its first
 * Commit or Cancel; left without either, it takes its changes back. One made without a name leaves
 * them to the scope around it.
 */
#include "utility/UndoScope.h"
#include "tests/support/Elements.h"

#include <nlohmann/json.hpp>

namespace {

using testing::ElementsAre;
using Utility::UndoName;
using Utility::UndoScope;

using UndoScopes = Testing::Scenario;

void AddDuct()
{
    Testing::MakeElement("Duct Straight 13")->AddToProject();
}

TEST_F(UndoScopes, OnlyTheFirstEndingCounts)
{
    {
        UndoScope undo(UndoName::ConvertObjectsToMEPElements);
        undo.BeginViewUpdate();
        AddDuct();
        undo.Commit();
        undo.Cancel();
    }
    {
        UndoScope undo(UndoName::Routing);
        AddDuct();
        undo.Cancel();
        undo.Commit();
    }
    EXPECT_THAT(UndoNames(), ElementsAre("Convert Objects to MEP Elements"));
    EXPECT_EQ(Dump()["elements"].size(), 1u);
    // The scope began a view update that the test never ends, so the scope's own ending has to
    // close it.
    EXPECT_EQ(Dump()["view"]["openBrackets"], 0);
}

TEST_F(UndoScopes, LeavingAScopeTakesItsChangesBackAndReturnsToTheWindow)
{
    Run("window 3d");
    {
        UndoScope undo(UndoName::Routing);
        undo.SwitchDatabase();
        // A second switch must neither toggle back nor replace the window to return to.
        undo.SwitchDatabase();
        EXPECT_TRUE(Utility::IsFloorPlanDatabase());
        AddDuct();
    }
    EXPECT_TRUE(Utility::Is3DDatabase());
    EXPECT_THAT(UndoNames(), ElementsAre());
    EXPECT_EQ(Dump()["elements"].size(), 0u);
}

TEST_F(UndoScopes, AScopeWithoutACommandLeavesItsChangesToTheOpenOne)
{
    UndoScope outer(UndoName::CreateDuct);
    {
        UndoScope inner(nullptr);
        AddDuct();
    }
    outer.Commit();
    EXPECT_THAT(UndoNames(), ElementsAre("Create Duct"));
}

}  // namespace
