/*
 * Builds small models by script, hands their elements to the add-on's hooks or triggers those
 * through commands, and reads the outcome back from the dump of elements and ports. The hooks, the
 * system observer and the merge processor are single instances, so a mark left in one of them
 * lasts until a later change or merge uses it up. Ids given to Symbol() count from 1 in the order
 * of placing, while Elements() is indexed from 0.
 */
#include "addon/ExtendedSymbolInterface.h"
#include "addon/MEPSystemObserver.h"
#include "addon/reactions/MellonMergeProcessor.h"
#include "geometry/services/HostEnvironment.h"
#include "host/database/Delta.h"
#include "host/elements/Attributes.h"
#include "host/elements/Project.h"
#include "host/elements/Symb.h"
#include "host/library/SymbDefault.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/parameters/ParamNames.h"
#include "standin/elements/ElementIds.h"
#include "standin/elements/Toolbox.h"
#include "tests/addon/PlacingScenario.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace ObjectModel;
using testing::ElementsAre;
using Testing::Json;

// Indices under which the ports in the dump report these systems; a port without a system reports
// 0.
constexpr std::int16_t Supply = 2;
constexpr std::int16_t ColdWater = 3;
constexpr std::int16_t HotWater = 4;

// Element 1 gets the legacy pipe part and element 2 the current one, both with Cold Water; element
// 3 is a duct with Supply. The rows lie 1 apart in y, so nothing joins, and the three clicks leave
// three undo steps.
const std::string LegacyPipeCurrentPipeAndDuct = R"(tool PRS
                                                    part "Pipe Straight 12"
                                                    default system "Cold Water"
                                                    click 0 0
                                                    part "Pipe Straight 13"
                                                    default system "Cold Water"
                                                    click 0 1
                                                    tool DRS
                                                    default system Supply
                                                    click 0 2)";

class ElementHooks : public Testing::PlacingScenario {
protected:
    static Ledra::Ref<BexelElem::Symb> Symbol(int id)
    {
        return Ledra::DynamicCast<BexelElem::Symb>(Standin::RequireElement(id));
    }

    static BexelElem::SymbDefault& DefaultOf(Subtype subtype)
    {
        return *Standin::Toolbox::Get().FindDefault(*Standin::Toolbox::Get().GetTool(ToCode(subtype)));
    }

    // Looks at the first port of each element only, so every element in the model needs at least
    // one port.
    static std::vector<int> Systems()
    {
        std::vector<int> systems;
        for (const Json& element : Elements()) systems.push_back(element["ports"][0]["system"]);
        return systems;
    }

    AddOn::ExtendedSymbolInterface& hooks = AddOn::ExtendedSymbolInterface::Instance();
};

TEST_F(ElementHooks, ADefaultTakenFromADuctHasNoSidePortsAndNoNeighbours)
{
    // The first duct ends up with a neighbour at 4 and a take-off on its side at 2, which gives it
    // a third port. Its default must carry over neither.
    Run(R"(tool DRS
           default MEP_StraightLength 4
           click 0 0
           default MEP_StraightLength 1
           click 4 0
           tool DTOJ
           click 2 0
           click 2 2)");
    const Json before = Elements();
    Run("pick-up #1");
    EXPECT_EQ(Json(Elements()), before);

    // The new duct continues the run from 5 with the picked-up length of 4. It has just its two
    // ends, and its partner is port 1 of element 2, the duct it was clicked onto.
    Run("click 5 0");
    EXPECT_THAT(StraightLengths(), ElementsAre(4.0, 1.0, 4.0));
    EXPECT_EQ(Elements().back()["ports"].size(), 2);
    EXPECT_EQ(Elements().back()["ports"][0]["partner"], Json({2, 1}));
}

TEST_F(ElementHooks, PortTextsAreTransferredOnlyBetweenElementsWithAsManyPorts)
{
    Run("tool DBF\nclick 0 0");
    // The list starts with everything marked for transfer, and the hook clears what must stay
    // behind. Element 1 is a bend with two ports: texts from the straight, which also has two,
    // pass, while those of the three-port tee are held back. The numeric port data is held back
    // even when the port counts agree.
    const auto isTransferred = [&](Subtype source, std::string_view name) {
        const Params& params = DefaultOf(source).GetAddPar();
        std::vector<bool> transfer(GetParamCount(params), true);
        hooks.ExcludeConnectionParameters(Symbol(1), params, transfer);
        return static_cast<bool>(transfer.at(FindParamIndex(params, name)));
    };
    EXPECT_TRUE(isTransferred(Subtype::DuctRigidSegment, Param::StrConnectionData));
    EXPECT_FALSE(isTransferred(Subtype::DuctTee, Param::StrConnectionData));
    EXPECT_FALSE(isTransferred(Subtype::DuctRigidSegment, Param::NumConnectionData));
    EXPECT_TRUE(isTransferred(Subtype::DuctRigidSegment, Param::InsulationShown));
}

TEST_F(ElementHooks, RenumberingReachesOnlyTheListedSystems)
{
    Run(LegacyPipeCurrentPipeAndDuct);
    // Only the first row may take effect on a system. Supply is mapped to 0, which leaves it as it
    // is, and the layer row has the same index 2 but another attribute kind, so it must not turn
    // Supply into 1.
    const AttributeConversionTable table{{{BexelAttr::idMEPSystem, ColdWater}, HotWater},
                                         {{BexelAttr::idMEPSystem, Supply}, 0},
                                         {{BexelAttr::idLayer, Supply}, 1}};
    for (const int id : {1, 2, 3}) hooks.OnMEPSystemUsage(Symbol(id), &table);
    EXPECT_THAT(Systems(), ElementsAre(HotWater, HotWater, Supply));
}

TEST_F(ElementHooks, OnlyALegacyPartLosesASystemThatNoLongerSuitsIt)
{
    Run(LegacyPipeCurrentPipeAndDuct + "\nsystem domains \"Cold Water\" duct");
    // Cold Water no longer suits either pipe, yet only element 1, with its legacy part, drops to
    // 0.
    EXPECT_THAT(Systems(), ElementsAre(0, ColdWater, Supply));
    EXPECT_THAT(TranscriptText(), testing::EndsWith("progress: MEP System Change\n"));

    Run("undo");
    EXPECT_THAT(Systems(), ElementsAre(ColdWater, ColdWater, Supply));
    // Only the three placing steps remain, so the system change was a single undo step.
    EXPECT_EQ(UndoNames().size(), 3);

    // Only text added after this point is searched, because the earlier system change has already
    // written its progress line.
    const std::size_t seen = TranscriptText().size();
    Run("layer hide 2");
    EXPECT_THAT(TranscriptText().substr(seen), testing::Not(testing::HasSubstr("progress")));
}

TEST_F(ElementHooks, WhatAMergeHasHandledIsPassedOverOnlyOnce)
{
    Run(LegacyPipeCurrentPipeAndDuct);
    Editing::MEPSystemObserver::Instance().MarkHandled(MEPObjectOfSymbol(Symbol(1)));
    // The mark shields element 1 from this change, although a duct system does not suit a pipe,
    // and is used up by it. The next change therefore clears the system to 0.
    Run("system domains 3 duct");
    EXPECT_EQ(Systems().front(), ColdWater);
    Run("system domains 3 cable");
    EXPECT_EQ(Systems().front(), 0);
}

TEST_F(ElementHooks, AMergeThatChangesNoSystemForgetsWhatItHandled)
{
    Run(LegacyPipeCurrentPipeAndDuct);
    Utility::MellonMergeProcessor& merge = Utility::MellonMergeProcessor::Instance();
    merge.CollectObject(MEPObjectOfSymbol(Symbol(1)));

    Elvo::Project& project = *Kelvra::GetModelProject();
    const Ledra::IdSpace theirs("their elements");
    // The delta holds no changes, so the merge has no system change that could use up the
    // collected object. AfterMerge must drop it; otherwise the domain change below would pass over
    // element 1 and leave it at Cold Water.
    const Ledra::Delta nothingNew("Merge", theirs, {}, project.GetIdSpace());
    merge.AfterMerge(nothingNew, project, project.GetIdSpace(), nullptr);

    Run("system domains 3 duct");
    EXPECT_EQ(Systems().front(), 0);
}

TEST_F(ElementHooks, AnElementThatGetsAnotherPartGetsANewObjectAndLeavesNoPortBehind)
{
    Run(R"(tool DRS
           default MEP_StraightLength 4
           click 0 0
           tool DFF
           click 4 0
           select #2
           change part "Duct End Cap")");
    EXPECT_EQ(Elements()[1]["class"], "DuctEndCap");
    EXPECT_EQ(Elements()[1]["ports"].size(), 1);

    // The plain object has no tool, hence the empty name. The two free ports are the ends of the
    // duct, so the end cap's port is gone and the duct's end at 4 is open again.
    Run("change part \"Plain Object\"");
    EXPECT_THAT(Tools(), ElementsAre("DRS", ""));
    EXPECT_EQ(FreePortCount(), 2);
}

TEST_F(ElementHooks, ADuctMadePlainFreesItsNeighboursAndCanBeConvertedBack)
{
    Run(R"(tool DRS
           default MEP_StraightLength 2
           click 0 0
           click 2 0
           click 4 0
           select #2
           make-plain)");
    // The middle duct loses its tool and its ports, which leaves two ducts with two open ends
    // each.
    EXPECT_THAT(Tools(), ElementsAre("DRS", "", "DRS"));
    EXPECT_EQ(FreePortCount(), 4);

    // The conversion happens while the file is opened, so the switch has to be on before that. It
    // leaves no undo step.
    Run("switch convert-on-open on\nsave plain.project\nopen plain.project");
    EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS", "DRS"));
    EXPECT_THAT(UndoNames(), testing::IsEmpty());
}

}  // namespace
