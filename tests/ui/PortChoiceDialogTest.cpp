/*
 * Checks the dialog that lists free ports and hands back the chosen one. Each test scripts header
 * clicks, row choices and a closing action, and compares the result with a port of the three
 * elements the fixture made. Their elevations differ, so the row order shows how the list is
 * sorted.
 */
#include "tests/support/Elements.h"
#include "ui/common/PortListDlg.h"

#include <optional>

namespace {

using testing::ContainsRegex;
using Testing::MakeElement;
using Topology::ConstPortRef;

/// Three free ports: a duct's at 2 m, a pipe's at 9 m and a cable carrier's at 5 m.
class PortChoiceDialog : public Testing::Scenario {
protected:
    PortChoiceDialog()
    {
        pipe->SetElevation(9);
        cable->SetElevation(5);
        duct->SetElevation(2);
    }

    /// Runs the dialog over the three ports; the chosen one, or none after Cancel.
    std::optional<ConstPortRef> Choose(const std::string& script)
    {
        std::optional<ConstPortRef> chosen;
        // The result stays empty unless Invoke returns true, so a cancelled dialog yields nullopt
        // even after a row was chosen.
        RunUnchecked("probe\n" + script, {[&] {
                         UI::PortListDlg dialog({duct->GetPort(0), pipe->GetPort(0), cable->GetPort(0)});
                         if (dialog.Invoke()) chosen = dialog.GetChosenPort();
                     }});
        return chosen;
    }

    std::string Shown() const
    {
        const std::string text = TranscriptText();
        return text.substr(text.rfind("items of the dialog"));
    }

    const ObjectModel::MEPObjectRef duct = MakeElement("Duct Straight 13");
    const ObjectModel::MEPObjectRef pipe = MakeElement("Pipe Straight 13");
    const ObjectModel::MEPObjectRef cable = MakeElement("Cable Tray 13");
};

TEST_F(PortChoiceDialog, TheHighestPortComesFirstAndOKWaitsForAChoice)
{
    EXPECT_EQ(Choose("show\nchoose 3 1\npress OK"), pipe->GetPort(0));
    EXPECT_THAT(Shown(), ContainsRegex("1  OK +disabled"));
    // Each pattern step crosses exactly one line break, so the three rows must follow one another:
    // 9 m, 5 m, 2 m.
    EXPECT_THAT(Shown(), ContainsRegex("Pipe Straight 13[^\n]*\n[^\n]*Cable Tray 13[^\n]*\n[^\n]*Duct"));
}

TEST_F(PortChoiceDialog, SortingKeepsTheChosenPortAndEachRowGivesThePortItShows)
{
    // The list opens with the highest port first, so one click on Elevation turns it to ascending
    // and puts the duct at 2 m in row 1.
    const struct {
        const char* clicks;
        const ObjectModel::MEPObjectRef* first;
    } rows[] = {
        {"header 3 Elevation", &duct},                       // ascending once clicked
        {"header 3 Object", &cable},                         // another column starts ascending
        {"header 3 Object\nheader 3 Object", &pipe},         // and turns round
        {"header 3 Connection\nheader 3 Elevation", &duct},  // from another column, ascending again
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clicks);
        EXPECT_EQ(Choose(std::string(row.clicks) + "\nchoose 3 1\npress OK"), (*row.first)->GetPort(0));
    }
    // Row 2 is first the cable carrier at 5 m. It moves to row 1 when sorted by object and back to
    // row 2 by ascending elevation, and the selection stays with it.
    EXPECT_EQ(Choose("choose 3 2\nheader 3 Object\nheader 3 Elevation\npress OK"), cable->GetPort(0));
}

TEST_F(PortChoiceDialog, ADoubleClickChoosesAndCancelChoosesNothing)
{
    EXPECT_EQ(Choose("doubleclick 3 3"), duct->GetPort(0));
    EXPECT_EQ(Choose("choose 3 1\ncancel"), std::nullopt);
}

}  // namespace
