/*
 * Works dialogs, palettes and their controls through script lines such as set, choose and press,
 * then checks what the control objects report. The fixture shows one palette and records what its
 * width field tells its observer. A modal dialog blocks, so its Invoke runs in a callback passed
 * to Run, and the script lines after probe act on the dialog until it closes.
 */
#include "host/core/Resources.h"
#include "host/dialogs/AttributeList.h"
#include "host/dialogs/Edits.h"
#include "host/dialogs/ListBox.h"
#include "host/dialogs/NumberFormat.h"
#include "host/dialogs/ProgressWindow.h"
#include "host/dialogs/RollDownModalDialog.h"
#include "host/dialogs/StandardDialogs.h"
#include "host/dialogs/UserControls.h"
#include "tests/support/Scenario.h"

namespace {

using namespace Panko;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int PaletteLayout = 6001;

/// A palette with the routing palette's items and none of its behaviour.
class DialogActions : public Testing::Scenario, public RealEditObserver {
protected:
    DialogActions()
    {
        // The routing palette stays hidden because the palette shown below has the same items, and
        // actions find items by number or label.
        Restart({{"RoutingPaletteVisible", "false"}});
        width.Attach(*this);
        palette.BeginEventProcessing();
        palette.Show();
    }

    // Receives what a script enters into item 7, in order; values set from code do not arrive
    // here.
    void RealEditChanged(RealEdit& source) override { entered.push_back(source.GetValue()); }

    // Must stay declared before width, which binds to it: members are built in this order and
    // destroyed in reverse.
    Palette palette{PaletteLayout};
    LengthEdit width{palette, 7};
    std::vector<double> entered;
};

TEST_F(DialogActions, EveryLayoutCanBeRead)
{
    for (const VM::Resource& resource : VM::ListResources("dialogs/")) {
        if (!resource.path.ends_with(".dialog")) continue;
        // stoi stops at the first non-digit, so "dialogs/6001.dialog" is cut to "6001.dialog" and
        // gives 6001. A layout name that does not start with a number would throw here.
        const int id = std::stoi(std::string(resource.path.substr(resource.path.find('/') + 1)));
        EXPECT_NE(ModalDialog(id).GetTitle(), "") << resource.path;
    }
    EXPECT_THROW(ModalDialog(1), std::out_of_range);
}

TEST_F(DialogActions, AnItemAnswersToItsNumberLabelAndTooltip)
{
    PopUp system(palette, 23);
    system.AppendItem("Supply Air");
    system.AppendItem("Return Air");
    width.SetValue(0.9);

    // Labels match regardless of case or a closing colon, so "width" and "WIDTH:" both reach item
    // 7. Entering 0.4 twice notifies twice, while the 0.9 set from code is missing from the list.
    Run(R"(set 7 0.4
           set width 0.4
           set "WIDTH:" 0.25
           choose "MEP System" return)");
    EXPECT_THAT(entered, ElementsAre(0.4, 0.4, 0.25));
    EXPECT_EQ(system.GetSelectedItem(), 2);
}

TEST_F(DialogActions, AnEntryAnswersToItsTextRowAndValue)
{
    Widra::TextPopup sizes(palette, 9);
    for (const char* size : {"0.100", "0.250", "1.000"}) sizes.AppendItem(size);

    // Text and row number win over value: "1" picks row 1 although row 3 is worth 1, while "1.0"
    // is neither a text nor a row and so matches 1.000 by value. Successive expected rows differ,
    // so a choice without effect would fail.
    for (const auto& [entry, row] : {std::pair{"0.250", 2}, {"1", 1}, {"1.0", 3}, {"0.1", 1}}) {
        Run(std::string("choose 9 ") + entry);
        EXPECT_EQ(sizes.GetSelectedItem(), row) << entry;
    }
}

TEST_F(DialogActions, ARadioReleasesTheOthersOfItsGroup)
{
    IconPushRadio slope(palette, 14);
    PushMenuRadio planes(palette, 15);

    Run(R"(press "Constant Slope Angle")");
    EXPECT_TRUE(slope.IsSelected());
    // Choosing an entry of a menu radio also selects the radio itself, which releases item 14.
    Run(R"(choose 15 "Height Plane")");
    EXPECT_FALSE(slope.IsSelected());
    EXPECT_TRUE(planes.IsSelected());
    EXPECT_EQ(planes.GetSelectedItem(), 2);
}

TEST_F(DialogActions, WhatAUserCouldNotDoIsRefusedWithAdvice)
{
    Item(palette, 4).Disable();
    Item(palette, 21).Hide();
    PushMenuRadio(palette, 15).EnableItem(1, false);
    const std::pair<const char*, const char*> cases[]{
        {"set Width 0.001", "takes no less than 0.005"},
        {"set Width 101", "takes no more than 100"},
        {"set Width nan", "takes a finite number"},
        {"set Breadth 1", "item 7 \"Width\""},
        {"press Width", "no item \"Width\" to press"},
        {"press Oval", "item 4 \"Oval\" is disabled"},
        {"set 21 2", "is hidden"},
        {"choose 1 Plumbing", "\"Ductwork\", \"Pipework\" or \"Cabling\""},
        {"choose 15 1", "is disabled"},
        {"set Circular maybe", "on or off"},
        {"answer OK", "no alert is waiting"},
        {"type Distance 1", "no tracker"},
    };
    for (const auto& [action, advice] : cases) EXPECT_THAT(RunFailing(action), HasSubstr(advice));
    // A refused entry must be stopped before the observer hears of it.
    EXPECT_THAT(entered, ElementsAre());
}

TEST_F(DialogActions, ShowListsNumberLabelValueAndState)
{
    width.SetValue(0.1413002);
    Item(palette, 8).Disable();
    Run("show");
    EXPECT_THAT(TranscriptText(), AllOf(ContainsRegex("7 +Width +0.1413002 +enabled"),
                                        ContainsRegex("8 +Height .* disabled"), HasSubstr("(2) Pipework")));
}

TEST_F(DialogActions, AnObserverCanKeepThePaletteOpen)
{
    struct Refuser : PanelObserver {
        bool PanelCloseRequested(Panel&, Response) override { return false; }
    };
    {
        // The inner block ends the refuser's life, after which the same close action succeeds.
        Refuser refuser;
        palette.Attach(refuser);
        Run("close");
        EXPECT_TRUE(palette.IsVisible());
    }
    Run("close");
    EXPECT_FALSE(palette.IsVisible());
}

TEST_F(DialogActions, APopupTakesItsRowsAndClosesWhenTheUserWorksElsewhere)
{
    struct Popup : Palette {
        Popup() : Palette(Rect{}) {}
    } popup;
    SimpleTab tab(popup, {});
    TabPage page(tab, 6002);
    AttributeList list(page, 1);
    AttributeListCheckItem insulation;
    AttributeListLengthItem thickness;
    list.AddItem(insulation, "Insulation");
    list.AddItem(thickness, "Insulation Thickness");
    popup.BeginEventProcessing();
    popup.Show();

    Run(R"(set Insulation on
           set "Insulation Thickness" 0.05)");
    EXPECT_TRUE(insulation.IsChecked());
    EXPECT_EQ(thickness.GetValue(), 0.05);
    EXPECT_TRUE(popup.IsVisible());

    // Acting on an item of the other palette is what closes the popup.
    Run("set Width 0.4");
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_THAT(entered, ElementsAre(0.4));
}

TEST_F(DialogActions, TheItemsOfRollDownPanelsAreReachedThroughTheirPanel)
{
    Rolla::RollDownModalDialog dialog({"OK", 70}, {"Cancel", 70});
    Rolla::RollDownPanel& ducts = dialog.AddPanel();
    Rolla::RollDownPanel& pipes = dialog.AddPanel();
    ducts.SetTitle("Ductwork Elements");
    pipes.SetTitle("Pipework Elements");
    pipes.SetOpen(false);
    TabPage ductPage(ducts.GetTabControl(), 5010);
    TabPage pipePage(pipes.GetTabControl(), 5011);
    Widra::Widra257 pipeLayer(pipePage, 12);
    pipeLayer.SetUpAsLayerPopup();

    bool accepted = false;
    // While Pipework is closed, "Thickness" can only mean the duct page. Once its title is
    // pressed, the bare numbers 10 and 12 reach the pipe page, and the prefix "Ductwork/" leads
    // back to the other panel.
    Run(R"(probe
           set Thickness 0.01
           press Pipework
           set 10 0.02
           set 12 19
           set Ductwork/Insulation on
           press OK)",
        {[&] { accepted = dialog.Invoke(); }});
    EXPECT_TRUE(accepted);
    EXPECT_EQ(LengthEdit(ductPage, 10).GetValue(), 0.01);
    EXPECT_EQ(LengthEdit(pipePage, 10).GetValue(), 0.02);
    EXPECT_EQ(pipeLayer.GetValue(), 19);
    EXPECT_TRUE(CheckBox(ductPage, 8).IsChecked());
    EXPECT_FALSE(CheckBox(pipePage, 8).IsChecked());
}

TEST_F(DialogActions, AListTellsOfHeaderClicksAndDoubleClicks)
{
    struct Chooser : ModalDialog, ListBoxObserver {
        Chooser() : ModalDialog(6004) {}
        void ListBoxHeaderItemClicked(SingleSelListBox&, int column) override { sortedBy = column; }
        // Closing with Accept makes Invoke return true without an OK press.
        void ListBoxDoubleClicked(SingleSelListBox&, int) override { PostCloseRequest(Response::Accept); }
        int sortedBy = 0;
    } dialog;
    SingleSelListBox list(dialog, 3);
    list.SetHeader({{.text = "Object", .pushable = true}, {.text = "Connection", .pushable = true}});
    list.AppendItem("Bend");
    list.AppendItem("Tee");
    list.Attach(dialog);

    Run("probe\nheader 3 Connection\ndoubleclick 3 Tee", {[&] { EXPECT_TRUE(dialog.Invoke()); }});
    EXPECT_EQ(dialog.sortedBy, 2);
    EXPECT_EQ(list.GetSelectedItem(), 2);
}

TEST_F(DialogActions, TheSaveDialogIsAnsweredWithAFileOrCancelled)
{
    const std::pair<const char*, std::optional<std::filesystem::path>> cases[]{
        {"answer out.qrs", "out.qrs"},
        {"set \"File name\" \"a b.qrs\"\npress Save", "a b.qrs"},
        {"answer Cancel", std::nullopt},
        {"cancel", std::nullopt},
    };
    for (const auto& row : cases)
        Run(std::string("probe\n") + row.first, {[&] {
                EXPECT_EQ(PankoGetSaveFile("Export", {"Resource File", "qrs"}), row.second);
            }});
}

TEST_F(DialogActions, StopIsPressedAtTheAnnouncedPollAndHoldsUntilCleared)
{
    // Asks for a stop at the second poll of the phase whose title starts with "Searching". The
    // three polls during "Gathering" do not count, and reading the stop does not use it up.
    Run("stop 2 Searching");
    ProgressWindow::Open("Work", 2);
    ProgressWindow::BeginPhase("Gathering", 5);
    for (int poll = 0; poll < 3; ++poll) EXPECT_FALSE(ProgressWindow::IsCanceled());
    ProgressWindow::BeginPhase("Searching for Collisions", 5);
    EXPECT_FALSE(ProgressWindow::IsCanceled());
    EXPECT_TRUE(ProgressWindow::IsCanceled());
    EXPECT_TRUE(ProgressWindow::IsCanceled());
    ProgressWindow::Close();
    VMUtils::TTClearCanceled();
    EXPECT_FALSE(ProgressWindow::IsCanceled());
}

TEST(NumberFormats, LengthsAnglesAndInchesReadAsAUserWritesThem)
{
    EXPECT_EQ(PankoDoubleToString(1.95, NumberFormat::Length), "1.950");
    EXPECT_EQ(PankoDoubleToString(-1e-12, NumberFormat::Length), "0.000");
    EXPECT_EQ(PankoDoubleToString(59.99999999999999, NumberFormat::Angle), "60");
    EXPECT_EQ(PankoStringToDouble(PankoDoubleToString(0.1413002, NumberFormat::Length), NumberFormat::Length),
              0.1413002);

    // Inches become metres first: -1.5 is passed as -0.0381 and comes back as a whole number and a
    // fraction. A value that rounds to zero loses its minus sign.
    for (const auto& [inches, text] :
         {std::pair{-1.5, "-1 1/2\""}, {0.25, "1/4\""}, {14.0, "14\""}, {-0.001, "0\""}})
        EXPECT_EQ(PankoDoubleToStringUnit(inches * 0.0254, LengthUnit::Inch), text);
}

}  // namespace
