// The topology check, and the conversion that also repairs.

#include "objectmodel/segments/RigidSegment.h"
#include "tests/commands/EditScenario.h"
#include "topology/Port.h"

#include <functional>

namespace {

using namespace ObjectModel;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Testing::Json;

class Repair : public Testing::EditScenario {
protected:
    // Ends with a line break so that further script lines can follow.
    static inline const std::string Convert = "menu 32501\npress 21\npress 1\n";
};

TEST_F(Repair, PlainObjectsOfMEPPartsAreConvertedWhereTheyStand)
{
    Run(R"(object 0 0 2 Duct Straight 13
           object 1 0 2 Pipe Bend 13
           object 5 5 0
           select #2
           change diameter 0.2)");
    // Object 3 has no MEP part. It counts among the three checked elements but not among the two
    // converted, and must come out identical.
    const Json bystander = Element(3);
    Edit(Convert);

    EXPECT_THAT(ReportLines(),
                IsSupersetOf({"Conversion of Objects to MEP elements begin.", "Checked elements: 3.",
                              "MEP compatible elements converted: 2/2.",
                              "Conversion of Objects to MEP elements end."}));
    EXPECT_EQ(AlertTexts().front(), "Conversion of Objects to MEP elements succeeded.");
    EXPECT_EQ(UndoNames().back(), "Convert Objects to MEP Elements");
    EXPECT_THAT(Neighbours(1), ElementsAre(0, 0));
    EXPECT_EQ(Element(2)["class"], "PipeBend");
    EXPECT_THAT(Port(2, 0), Testing::At(1, 0, 2));
    // The diameter was changed while #2 was still a plain object, so the conversion has to carry
    // it over to the ports.
    EXPECT_EQ(Element(2)["ports"][1]["width"], 0.2);
    EXPECT_EQ(Element(3), bystander);
}

TEST_F(Repair, OpeningConvertsSilentlyOnRequestAndPassesOverOtherUsersObjects)
{
    Run("object 0 0 2 Duct Straight 13\nobject 0 2 2 Duct Straight 13\nselect #2\nreserve 7\nsave "
        "a.cvp\nopen a.cvp");
    // An empty tool name means a plain object: without the switch, opening converts nothing. With
    // it, #1 becomes a duct and the reserved #2 stays plain.
    EXPECT_THAT(Tools(), ElementsAre("", ""));
    RunUnchecked("switch convert-on-open on\nopen a.cvp");
    EXPECT_THAT(Tools(), ElementsAre("DRS", ""));
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(Repair, ATakeOffWithoutASeatGetsAConnectionType)
{
    // The take-off stands alone, so it has no duct to take a connection type from once its own is
    // set to none.
    Edit("object 0 0 2 Duct Take-off 13\nselect #1\nchange MEP_StrConnectionData[2][1] none\n" + Convert);
    EXPECT_THAT(ReportLines(), Contains("Repair function #1: 1."));
}

TEST_F(Repair, TheCheckOnlyReportsEachFlawAndTheConversionRepairsIt)
{
    // `cause` damages the model, `reported` is the selection that the check must leave, and
    // `repair` is the report line of the conversion.
    struct Flaw {
        std::function<void()> cause;
        Json reported;
        const char* repair;
    };
    // The new side port comes last, hence the index count - 1. It takes its settings from an end
    // of #2 and the connection data is then renewed, so that the missing partner is the flaw under
    // test. Two holes in one duct still count as one segment, 1/1.
    const auto addHole = [](double x) {
        RigidSegment::CastFrom(Object(1))->AddSidePort(
            {.position = {x, 0.251, 2.4}, .direction = Kelvra::UnitY, .name = "Hole"});
        Object(1)
            ->GetPort(Object(1)->GetPortCount() - 1)
            ->AdoptSettingsFrom(Object(2)->GetPort(0), /*swapSizes=*/false);
        Object(1)->UpdateConnectedConnectionData();
    };
    const Flaw flaws[] = {
        {[] {
             Object(2)->MoveBy({0, 1, 0});
         },
         {1, 2},
         "Inconsistent elements: 1/1."},
        {[] { Object(2)->GetPort(0)->Disconnect(); }, {1, 2}, "Derived data updated: 2/2."},
        {[] { Ledra::Delete(Object(2)); }, {1, 2}, "MEP structure created: 1/1."},
        {[] { Ledra::Delete(Object(2)->GetPort(1)); }, {2}, "Inconsistent elements: 1/1."},
        {[&] { addHole(0.4), addHole(1.0); }, {1}, "Segments with unconnected holes: 1/1."},
        {[] { UnmarkMEPSymbol(Symbol(2)); }, Json::array(), "Objects without MEP elements removed: 1/1."},
    };
    for (const Flaw& flaw : flaws) {
        SCOPED_TRACE(flaw.repair);
        // Every flaw starts from a fresh pair of ducts. The causes look their objects up by id
        // when they run, so they find the new ones.
        Restart();
        RunUnchecked(TwoDucts());
        flaw.cause();
        // Taken after the damage, to prove that the check itself changes no element.
        const Json broken = Elements();

        // An empty list marks the one flaw that the check passes over: a symbol without its MEP
        // mark. The conversion still has to mend it.
        EXPECT_EQ(RunCheck(), flaw.reported.empty() ? CheckPassed : CheckFailed);
        EXPECT_EQ(Dump()["selection"], flaw.reported);
        EXPECT_EQ(Json(Elements()), broken);

        RunUnchecked(Convert);
        EXPECT_THAT(ReportLines(), Contains(flaw.repair));
        // Whatever was broken, both ducts must be there as ducts again, so a repair may not
        // consist of dropping one.
        EXPECT_THAT(Tools(), ElementsAre("DRS", "DRS"));
        EXPECT_EQ(RunCheck(), CheckPassed);
    }
}

}  // namespace
