/*
 * Exercises the small controls and messages that the palettes and dialogs share: alerts, the
 * status line, the level, size and slope fields, hints and the progress dialog. The fixture puts
 * up a bare palette, the tests place a control on it, and scripts operate it by item number. Code
 * that waits for an answer is handed to Run as a callback; a probe line in the script starts it,
 * and the lines after it answer what it shows.
 */
#include "routing/CurrentRoutingData.h"
#include "tests/support/Scenario.h"
#include "ui/common/AlertBuilder.h"
#include "ui/common/LevelControl.h"
#include "ui/common/ProgressDlg.h"
#include "ui/common/ShowDontShowDlg.h"
#include "ui/common/SizePopup.h"
#include "ui/common/SlopeAngleEdit.h"
#include "ui/common/StatusBarPrompt.h"

namespace {

using namespace UI;
using testing::ContainsRegex;
using testing::HasSubstr;
using Utility::LevelReference;

class SharedControls : public Testing::Scenario {
protected:
    SharedControls()
    {
        // With the routing palette hidden, the item numbers in the scripts refer to the controls
        // on the test's own palette.
        Restart({{"RoutingPaletteVisible", "false"}});
        palette.BeginEventProcessing();
        palette.Show();
    }

    Panko::Palette palette{6001};
};

TEST_F(SharedControls, AnAlertAnswersTheIdOfThePressedButton)
{
    const std::tuple<AlertButtons, const char*, AlertButton> cases[]{
        {AlertButtons::OK, "", AlertButton::OK},
        {AlertButtons::ContinueCancel, "answer Continue", AlertButton::Continue},
        {AlertButtons::ContinueCancel, "answer 2", AlertButton::Cancel},
        {AlertButtons::YesNo, "press yes", AlertButton::Yes},
        {AlertButtons::YesNo, "cancel", AlertButton::No},
    };
    // An alert can be answered by button name, by number or by cancel, and the script's case does
    // not matter. With no answer line, the OK alert still returns OK. Cancel on a Yes/No alert
    // counts as No.
    for (const auto& [buttons, script, expected] : cases) {
        const AlertBuilder alert =
            AlertBuilder(buttons).SetTitle(AlertTitle::Warning).SetMessageText("Go on?");
        AlertButton answer = AlertButton::None;
        Run(std::string("probe\n") + script, {[&] { answer = alert.ShowWarning(); }});
        EXPECT_EQ(answer, expected) << script;
    }
    EXPECT_THAT(AlertTexts(), testing::AllOf(testing::SizeIs(5), testing::Each("Go on?")));
    // Called outside a script, so nothing can press a button, and the answer must be the one that
    // declines.
    EXPECT_EQ(AlertBuilder(AlertButtons::YesNo).ShowWarning(), AlertButton::No)
        << "nobody is there to answer";
}

TEST_F(SharedControls, TheStatusLineIsWrittenOnlyWhenItChanges)
{
    StatusBarPrompt prompt(PromptMode::Routing);
    prompt.SetPrompt(RoutingPrompt::FirstDuctNode);
    prompt.SetDetail(RoutingDetail::DefineNewSegment);
    prompt.UpdateMessage();
    EXPECT_EQ(Status(), "Enter First Node of Duct Path.     Define new segment.");

    prompt.ClearStatusText();
    // Neither prompt nor detail has changed since the last update, so nothing is written and the
    // cleared line stays empty.
    prompt.UpdateMessage();
    EXPECT_EQ(Status(), "");

    // A message takes the place of the detail but leaves the prompt standing. With an empty prompt
    // the separating spaces remain, as the next case shows.
    prompt.UpdateMessage(RoutingMessage::Turnback);
    EXPECT_EQ(Status(), "Enter First Node of Duct Path.     Turnback not allowed!");
    prompt.SetPrompt({});
    prompt.UpdateMessage(RoutingMessage::Turnback, " Again.");
    EXPECT_EQ(Status(), "     Turnback not allowed! Again.");

    StatusBarPrompt(PromptMode::Editing).ShowMessage(EditingMessage::InvalidPosition);
    EXPECT_EQ(Status(), "     Invalid input position.");
}

TEST_F(SharedControls, ThePreviousSegmentIsAReferenceOnlyWhileThereIsOne)
{
    Widra::PopupControl popup(palette, 17);
    Panko::LeftText label(palette, 16);
    Utility::LevelControl level(popup, label, 2.4, LevelReference::CurrentStory);
    level.OnSettingsChanged();
    // Item 5 is the previous segment, which cannot be chosen until its level is known.
    EXPECT_THAT(RunFailing("choose 17 5"), HasSubstr("is disabled"));

    level.SetPreviousSegmentLevel(2.0);
    level.OnSettingsChanged();
    // The item is chosen twice because a repeated choice must not convert the value again. The
    // level of 2.4 measured from 2.0 gives 0.4 both times, and entering -0.5 then gives 2.0 - 0.5
    // = 1.5.
    Run("choose 17 Previous\nchoose 17 Previous");
    EXPECT_EQ(label.GetText(), "to Previous nonvertical segment");
    EXPECT_THAT(level.GetRelativeValue(), Testing::Near(0.4));
    level.SetRelativeValue(-0.5);
    EXPECT_EQ(level.GetAbsoluteValue(), 1.5);

    // The reference in use disappears, so the control must move to one that still exists: the
    // current story, item 2.
    level.DisablePreviousSegmentReference();
    EXPECT_EQ(label.GetText(), "to Current Story");
    EXPECT_EQ(popup.GetSelectedItem(), 2);
    EXPECT_FALSE(popup.IsItemEnabled(5));
}

TEST_F(SharedControls, ASizePopupGivesBackTheExactSize)
{
    SizePopup sizes(palette, 9);
    sizes.FillSizes(Topology::Domain::Duct);
    // The second fill replaces the first, so only the ten pipe sizes are listed and none is
    // selected.
    sizes.FillSizes(Topology::Domain::Pipe);
    EXPECT_EQ(sizes.GetItemCount(), 10);
    EXPECT_EQ(sizes.GetSelectedItem(), 0);
    Run("choose 9 9");
    EXPECT_EQ(sizes.GetSelectedSize(), 0.1413002);
}

TEST_F(SharedControls, TheSlopeFieldSetsTheRoutingSlopeAndFollowsTheUnit)
{
    const auto& settings = Routing::CurrentRoutingData::Instance();
    Kelvra::RiseDropUnit::SetCurrentUnit(Kelvra::SlopeUnit::Degrees);
    const Kelvra::SlopeAngleEdit edit(palette, 21);

    // Steeper input is limited to 89 degrees, short of the vertical, where the tangent has no
    // finite value.
    Run("set 21 95");
    EXPECT_EQ(edit.GetText(), "89.0°");
    Run("set 21 2");
    // Changing the unit rewrites only the text. The tangent of 2 degrees is 0.0349, shown as 3.5%,
    // but the slope must stay exactly 2 degrees and not be read back from the rounded text, which
    // would give about 2.005.
    Kelvra::RiseDropUnit::SetCurrentUnit(Kelvra::SlopeUnit::Percent);
    EXPECT_EQ(edit.GetText(), " 3.5%");
    EXPECT_DOUBLE_EQ(settings.GetSlope(), Kelvra::ToRadians(2.0));

    Kelvra::RiseDropUnit::SetCurrentUnit(Kelvra::SlopeUnit::PerFoot);
    Run(R"(set 21 "-1 1/2")");
    EXPECT_EQ(edit.GetText(), "-1 1/2\" per foot");
    // One and a half inches per foot is 1.5 / 12 = 1 / 8, and the sign is kept.
    EXPECT_DOUBLE_EQ(settings.GetSlope(), -std::atan(1.0 / 8.0));
}

TEST_F(SharedControls, SwitchingOneHintOffSwitchesBothOff)
{
    // The first hint is confirmed without ticking the box, the second ticked but cancelled.
    // Neither may switch the hints off.
    Run("probe\npress OK\nprobe\nset 3 on\ncancel",
        {&Utility::ShowInputNotInterpretedHint, &Utility::ShowConstructionMethodHint});
    EXPECT_TRUE(Utility::ShowDontShowKeyList::IsShown(0));

    // Ticked and confirmed in the first hint. The second probe has no answer after it, since its
    // hint must no longer appear.
    Run("probe\nshow\nset 3 on\npress OK\nprobe",
        {&Utility::ShowInputNotInterpretedHint, &Utility::ShowConstructionMethodHint});
    EXPECT_FALSE(Utility::ShowDontShowKeyList::IsShown(0));
    EXPECT_THAT(TranscriptText(), HasSubstr("Program cannot interpret your last input."));
}

TEST_F(SharedControls, AProgressDialogCountsUpToItsMaximumAndHearsStop)
{
    Utility::ProgressDlg progress(3, /*visible=*/true);
    // Positions past the maximum stop at it, so 12 becomes 3. Position 2 of 3 is shown as 66%,
    // rounded down.
    progress.SetPosition(12);
    EXPECT_EQ(progress.GetPosition(), 3);
    progress.SetPosition(2);
    Run("show\npress Stop");
    EXPECT_THAT(TranscriptText(), ContainsRegex("66% +enabled"));
    EXPECT_TRUE(progress.IsStopRequested());

    // A negative maximum keeps the earlier one, so 11 is again held at 3. Starting again also
    // forgets the Stop pressed before.
    progress.Start(-1, /*visible=*/true);
    EXPECT_FALSE(progress.IsStopRequested());
    progress.SetPosition(11);
    EXPECT_EQ(progress.GetPosition(), 3);

    // A Stop pressed while the work runs is heard at the next poll of the host.
    Run("stop 2");
    // The 2 in the script means the second poll, so the first step passes unnoticed and the second
    // hears the Stop.
    progress.Step();
    EXPECT_FALSE(progress.IsStopRequested());
    progress.Step();
    EXPECT_TRUE(progress.IsStopRequested());
}

}  // namespace
