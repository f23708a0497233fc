/*
 * Checks the Edit Selected Elements command on a small model of two ducts, a pipe and a cable
 * carrier. The fixture draws the model by script, and the tests then select elements, work the
 * dialog and compare JSON dumps of the model before and after. The rule behind most checks is that
 * a panel writes just the fields the user touched, to the editable elements of its own domain. The
 * locked layer of duct #2 decides whether that duct counts as editable.
 */
#include "tests/support/Scenario.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Two ducts (#1, and #2 on a locked layer), a pipe (#3) and a cable carrier (#4), each 1.5 m long.
class EditSelectedElements : public Testing::Scenario {
protected:
    EditSelectedElements()
    {
        Run(R"(press "Start Routing"
               click 0 0
               click 1.5 0
               press "Finish Routing"
               press "Start Routing"
               click 0 1
               click 1.5 1
               press "Finish Routing"
               set Domain Pipework
               press "Start Routing"
               click 0 2
               click 1.5 2
               press "Finish Routing"
               set Domain Cabling
               press "Start Routing"
               click 0 3
               click 1.5 3
               press "Finish Routing"
               layer add Locked
               select #2
               change layer Locked
               layer lock Locked)");
    }

    // Ids start at 1 and the dump's array at 0; this holds as long as the elements stand in id
    // order without gaps.
    static Testing::Json Element(int id) { return Dump()["elements"][id - 1]; }
    static Testing::Json Parameter(int id, const std::string& name)
    {
        return Element(id)["parameters"][name];
    }
    static std::vector<int> PortSystems(int id)
    {
        std::vector<int> systems;
        // The named copy keeps the JSON alive during the loop; iterating over a member of the
        // temporary could leave the loop with a dangling reference.
        const Testing::Json element = Element(id);
        for (const auto& port : element["ports"]) systems.push_back(port["system"]);
        return systems;
    }

    /// The lines that `show` printed after `menu` last opened the dialog.
    std::string ShownDialog() const
    {
        const std::string text = TranscriptText();
        // Taking the last heading skips earlier openings in the same test. If the dialog was never
        // shown, rfind gives npos and substr throws.
        return text.substr(text.rfind("dialog: Edit Selected Elements"));
    }
};

TEST_F(EditSelectedElements, OnlyTheTouchedLayerOfThePipesIsWritten)
{
    const Testing::Json before = Dump()["elements"];
    Run(R"(select #1 #2 #3
           menu "Edit Selected Elements"
           show
           set Pipework/12 Construction
           press OK)");

    // The ductwork panel counts both ducts but can edit just #1, since #2 lies on the locked
    // layer.
    EXPECT_THAT(ShownDialog(), HasSubstr("Selected: 2"));
    EXPECT_THAT(ShownDialog(), HasSubstr("Editable: 1"));
    EXPECT_THAT(ShownDialog(), testing::ContainsRegex("Cabling Elements +closed"));
    EXPECT_THAT(ShownDialog(), testing::ContainsRegex("Pipework Elements +open"));

    Testing::Json after = Dump()["elements"];
    EXPECT_EQ(after[2]["layer"], 2);
    // Index 2 is the pipe, #3. With its layer put back, the whole arrays must match, which proves
    // that no other field and no other element changed.
    after[2]["layer"] = before[2]["layer"];
    EXPECT_EQ(after, before);
    EXPECT_EQ(UndoNames().back(), "Edit Selected Elements");
}

TEST_F(EditSelectedElements, TheTabShowsTheLastSelectedEditableElementOfItsDomain)
{
    // Gives duct #2 values that differ from those of #1, so the tab reveals which duct it reads.
    // The layer has to be unlocked for these changes.
    Run(R"(layer unlock Locked
           select #2
           change system Return
           change MEP_InsShow 0
           change vm_detlevel_3D_m 4
           layer lock Locked)");
    Run(R"(layer unlock Locked
           select #1 #3 #2
           menu "Edit Selected Elements"
           show
           press OK)");
    EXPECT_THAT(ShownDialog(), testing::ContainsRegex("4  MEP System: +Return"));
    EXPECT_THAT(ShownDialog(), testing::ContainsRegex("6  3D Representation: +Off"));
    EXPECT_THAT(ShownDialog(), testing::ContainsRegex("10  Thickness: +0.030 +disabled"));
    // Pressing OK with the field untouched must leave the stored 4 alone, although the popup
    // displays it as "Off".
    EXPECT_EQ(Parameter(2, "vm_detlevel_3D_m"), 4);

    // With #2 locked again, the tab falls back to #1, the last selected duct that can still be
    // edited: Supply instead of Return, and an enabled thickness.
    Run(R"(layer lock Locked
           select #1 #3 #2
           menu "Edit Selected Elements"
           show
           cancel)");
    EXPECT_THAT(ShownDialog(), testing::ContainsRegex("4  MEP System: +Supply"));
    EXPECT_THAT(ShownDialog(), testing::ContainsRegex("10  Thickness: +0.030 +enabled"));

    // A system that no longer serves ducts shows as none.
    Run(R"(system domains Supply pipe
           select #1
           menu "Edit Selected Elements"
           show
           cancel)");
    EXPECT_THAT(ShownDialog(), testing::ContainsRegex("4  MEP System: +Undefined"));
}

TEST_F(EditSelectedElements, EachDomainTakesItsOwnTab)
{
    // Insulation is switched off and on again so that the final state counts, and the thickness is
    // entered while insulation is on. The layer is item 12 on the pipe page but item 10 on the
    // cable page.
    Run(R"(layer unlock Locked
           select all
           menu "Edit Selected Elements"
           choose Ductwork/4 Undefined
           set Pipework/Insulation off
           set Pipework/Insulation on
           set Pipework/Thickness 0.05
           set "Pipework/Use System Material" on
           set Cabling/Cover on
           choose "Cabling/3D Representation" Detailed
           set Cabling/10 Construction
           press OK)");
    EXPECT_THAT(PortSystems(1), ElementsAre(0, 0));
    EXPECT_THAT(PortSystems(2), ElementsAre(0, 0));
    EXPECT_THAT(PortSystems(3), Not(ElementsAre(0, 0)));
    EXPECT_EQ(Parameter(3, "MEP_InsShow"), 1);
    EXPECT_EQ(Parameter(3, "MEP_InsThickness"), 0.05);
    EXPECT_EQ(Parameter(3, "useSysMat"), 1);
    // The ducts must not pick up what was set for pipes and cable carriers.
    EXPECT_EQ(Parameter(1, "useSysMat"), 0);
    EXPECT_EQ(Parameter(4, "MEP_CoveredCableTray"), 1);
    EXPECT_EQ(Parameter(4, "vm_detlevel_3D_m"), 2);
    EXPECT_EQ(Element(4)["layer"], 2);
    EXPECT_EQ(Element(1)["layer"], 19);
    EXPECT_EQ(Parameter(1, "MEP_InsThickness"), 0.03);
}

TEST_F(EditSelectedElements, CancelLeavesTheModelAndTheUndoListAsTheyWere)
{
    const Testing::Json before = Dump();
    Run(R"(select all
           menu "Edit Selected Elements"
           set Ductwork/Insulation off
           set Pipework/12 Construction
           cancel)");
    const Testing::Json after = Dump();
    EXPECT_EQ(after["elements"], before["elements"]);
    EXPECT_EQ(after["undo"], before["undo"]);
}

TEST_F(EditSelectedElements, WithoutAnEditableElementThereIsNoDialog)
{
    // The fixture's drawing steps are already in the undo list, so it is compared with this copy
    // and not with an empty list.
    const std::vector<std::string> undo = UndoNames();
    Run("select #2\nmenu \"Edit Selected Elements\"");
    Run("select none\nmenu \"Edit Selected Elements\"");
    EXPECT_EQ(UndoNames(), undo);
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

}  // namespace
