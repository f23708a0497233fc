/*
 * Plays scripts against the MEP Preferences dialog and compares the shared preferences with what
 * the script confirmed. Edits live in the dialogs until OK is pressed at every level up to the
 * outermost one; a cancel on the way drops what lies beneath it. Further tests save and open a
 * project, to show that the preferences travel with it and shape the next route. Most scripts name
 * controls by label or item number, so both are part of what is tested.
 */
#include "tests/support/Scenario.h"
#include "ui/preferences/MEPPreferences.h"

#include <nlohmann/json.hpp>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

class PreferencesDialog : public Testing::Scenario {
protected:
    void RunInDialog(const std::string& script) { Run("menu \"MEP Preferences\"\n" + script); }

    // The angles are kept in radians. Converting them back leaves rounding errors, which is why
    // the tests compare with Near.
    std::vector<double> BendAnglesInDegrees() const
    {
        std::vector<double> degrees;
        for (const double angle : preferences.bendAngles) degrees.push_back(Kelvra::ToDegrees(angle));
        return degrees;
    }

    const UI::MEPPreferences& preferences = UI::MEPPreferences::Instance();
};

TEST_F(PreferencesDialog, OKStoresTheOptionsAndSwitchesTheSlopeUnit)
{
    RunInDialog(R"(set "Rise/drop unit" Percent
                   set 7 1.0
                   set "Cable Carrier segment length limit" 3
                   set "Show 3D projection line" off
                   press OK)");
    // The expected value starts from the defaults, so the comparison also proves that no other
    // option changed.
    UI::MEPPreferences expected;
    expected.riseDropUnit = Kelvra::SlopeUnit::Percent;
    expected.ductSegmentLengthLimit = 1.0;
    expected.cableCarrierSegmentLengthLimit = 3.0;
    expected.show3DProjectionLine = false;
    EXPECT_EQ(preferences, expected);
    // The slope unit in use is global state apart from the preferences, and OK must switch it as
    // well.
    EXPECT_EQ(Kelvra::RiseDropUnit().Format(), " 0.0%");
}

TEST_F(PreferencesDialog, CancelDropsEvenWhatTheInnerDialogsConfirmed)
{
    // The first OK closes the Add dialog and the second the size table. Only the outer dialog is
    // cancelled, and that must discard the confirmed 0.25 along with the limit of 1.0.
    RunInDialog(R"(set 7 1.0
                   press "Cable Carriers"
                   press Add
                   set 4 0.25
                   press OK
                   press OK
                   cancel)");
    EXPECT_EQ(preferences, UI::MEPPreferences());
}

TEST_F(PreferencesDialog, BendAnglesStayInOrderAndADuplicateKeepsTheAddDialogOpen)
{
    // 45.003 counts as a duplicate of 45, while 45.01 is far enough away to be added. After the
    // alert the script sets item 4 again without pressing Add, which works only if the Add dialog
    // stayed open.
    RunInDialog(R"(press Add
                   set 4 22.5
                   press OK
                   press Add
                   set 4 45.003
                   press OK
                   set 4 45.01
                   press OK
                   choose "Standard Bend Angles" 60
                   press Remove
                   press OK)");
    // Largest angle first, wherever it was added. 60 is gone, and 45.01 stands directly before 45.
    EXPECT_THAT(BendAnglesInDegrees(),
                ElementsAre(Near(90), Near(45.01), Near(45), Near(30), Near(22.5), Near(15)));
    EXPECT_THAT(AlertTexts(), ElementsAre("An item with size <45.003> already exists."));
}

TEST_F(PreferencesDialog, ASizeChangedInPlaceHidesNoDuplicate)
{
    // The first row is overwritten before the new size is offered, so the list may no longer be in
    // order, and the duplicate check must still find the size that 0.300005 collides with. The
    // cancel closes the Add dialog after the alert; the two OKs then confirm the table and the
    // preferences.
    RunInDialog(R"(press Ducts
                   choose Sizes 1
                   set Size 2.0
                   press Add
                   set Size 0.300005
                   press OK
                   cancel
                   press OK
                   press OK)");
    EXPECT_THAT(AlertTexts(), ElementsAre(HasSubstr("<0.300005>")));
    EXPECT_EQ(preferences.ductSizes.size(), 13u);
    EXPECT_EQ(preferences.ductSizes.front(), 2.0);
}

TEST_F(PreferencesDialog, RemovingEveryRowLeavesAnEmptyTable)
{
    std::string script = "press \"Cable Carriers\"\n";
    // The rows below move up after a removal, so choosing row 1 each time empties the table. The
    // script is complete before the dialog opens, so the row count is still the original one.
    for (std::size_t row = 0; row < preferences.cableCarrierSizes.size(); ++row)
        script += "choose Sizes 1\npress Remove\n";
    RunInDialog(script + "press OK\npress OK");
    EXPECT_THAT(preferences.cableCarrierSizes, ElementsAre());
    EXPECT_EQ(preferences.ductSizes, UI::MEPPreferences().ductSizes);
}

TEST_F(PreferencesDialog, PipeSizesKeepTheirDescriptionsWhenSorted)
{
    RunInDialog(R"(press Pipes
                   grow 100 50
                   header 5 Size 120
                   choose 5 DN150
                   press Remove
                   choose 5 DN125
                   set Description "5 inch"
                   press Add
                   set Size 0.01
                   set Description DN8
                   press OK
                   press OK
                   press OK)");
    // One size removed and one added keep the count at ten. The new 0.01 sorts to the front with
    // its own description, and the renamed size is last with its exact 0.1413002, so text and
    // number moved together.
    ASSERT_EQ(preferences.pipeSizes.size(), 10u);
    EXPECT_EQ(preferences.pipeSizes.front(), (UI::MEPSizeType{0.01, "DN8"}));
    EXPECT_EQ(preferences.pipeSizes.back(), (UI::MEPSizeType{0.1413002, "5 inch"}));
}

TEST_F(PreferencesDialog, ThePreferencesBelongToTheProject)
{
    // The reset to a new project must bring back the default 1.95, or the 1.0 seen after opening
    // would prove nothing.
    RunInDialog("set 7 1.0\npress OK\nsave a.project\nnew reset");
    EXPECT_EQ(preferences.ductSegmentLengthLimit, 1.95);
    Run("open a.project");
    EXPECT_EQ(preferences.ductSegmentLengthLimit, 1.0);
    EXPECT_THAT(AlertTexts(), ElementsAre());
}

TEST_F(PreferencesDialog, WhatWasConfirmedComesBackWithTheProjectAndShapesTheNextRoute)
{
    // Two levels of cancel meet here. The one after the 45.003 alert closes only the Add dialog,
    // so 22.5 stays. After the 0.3 alert, the first cancel closes the Add dialog and the second
    // the size table, which drops the 2.0 as well. The final OK then confirms the angle, the limit
    // and the unit.
    RunInDialog(R"(press 15
                   set 4 22.5
                   press OK
                   press 15
                   set 4 45.003
                   press OK
                   cancel
                   press 18
                   choose Sizes 1
                   set Size 2.0
                   press Add
                   set 4 0.3
                   press OK
                   cancel
                   cancel
                   set 7 1.0
                   set 5 Percent
                   press OK
                   save a.project
                   new reset)");
    EXPECT_EQ(preferences, UI::MEPPreferences());
    EXPECT_THAT(AlertTexts(), ElementsAre("An item with size <45.003> already exists.",
                                          "An item with size <0.300> already exists."));

    Run(R"(open a.project
           press "Start Routing"
           click 0 0
           click 3 0
           press "Finish Routing")");
    EXPECT_THAT(BendAnglesInDegrees(),
                ElementsAre(Near(90), Near(60), Near(45), Near(30), Near(22.5), Near(15)));
    EXPECT_EQ(preferences.ductSizes, UI::MEPPreferences().ductSizes);
    EXPECT_EQ(preferences.riseDropUnit, Kelvra::SlopeUnit::Percent);
    EXPECT_EQ(Kelvra::RiseDropUnit().Format(), " 0.0%");
    // The route is 3 long and the stored limit is 1.0, so it must be split into three straights of
    // 1.0. With the default limit of 1.95 there would be fewer.
    std::vector<double> lengths;
    const Testing::Json dump = Dump();
    for (const auto& element : dump["elements"])
        lengths.push_back(element["parameters"]["MEP_StraightLength"]);
    EXPECT_THAT(lengths, ElementsAre(Near(1.0), Near(1.0), Near(1.0)));
}

TEST_F(PreferencesDialog, ObjectsCanBeConvertedOnlyFromTheFloorPlan)
{
    EXPECT_THAT(RunFailing("window 3d\nmenu 32501\npress 21"), HasSubstr("is disabled"));
}

TEST_F(PreferencesDialog, AScriptThatEndsInNestedDialogsCancelsThemAll)
{
    // The script ends with three dialogs open. The error names the innermost, and the limit typed
    // in the outermost must not be kept.
    EXPECT_THAT(RunFailing("menu 32501\nset 7 1.0\npress Ducts\npress Add"), HasSubstr("Add New Duct Size"));
    EXPECT_EQ(preferences, UI::MEPPreferences());
    EXPECT_THAT(RunFailing("menu 32501\nclick 0 0"), HasSubstr("\"MEP Preferences\" is waiting"));
}

}  // namespace
