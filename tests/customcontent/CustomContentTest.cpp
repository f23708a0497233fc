// Modelled geometry and connection markers, saved as a new library part.

#include "host/library/SymbolFile.h"
#include "tests/support/ModelScenario.h"

#include <filesystem>

namespace {

using Testing::At;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

// Works on a slab, #1, and two markers, #2 and #3, which are selected together and then turned
// into a part.
class CustomContent : public Testing::ModelScenario {
protected:
    /// Geometry, and two pipe markers on one vertical axis that face away from each other.
    static constexpr const char* Valve = R"(slab 0 0 2 2 0.5 0.6
        marker pipe 1 2 1.2 0 0 -1
        marker pipe 1 2 1.4 0 0 1
        select all)";

    std::string LastLine() const
    {
        // Needs a transcript with at least one line. Its closing line break is removed first, or
        // the search would find that one and return nothing; with a single line, rfind gives npos,
        // and npos + 1 is 0, the start of the text.
        std::string text = TranscriptText();
        text.pop_back();
        return text.substr(text.rfind('\n') + 1);
    }
};

TEST_F(CustomContent, TwoMarkersInLineMakeAPipeInLineDevice)
{
    Run(std::string(Valve) + "\ncustom-kinds");
    EXPECT_EQ(LastLine(), "the selection can become pipe-fitting, pipe-in-line, equipment");

    Run("custom-content Valve pipe-in-line 1 2 0");
    // The markers are used up as ports, and the slab stays selected.
    EXPECT_EQ(Dump()["selection"], Testing::Json::array({1}));
    EXPECT_THAT(Tools(), ElementsAre("", "", ""));
    const Partfil::SymbolFile part(ReadFile("Imported Parts/Valve.vmo"));
    EXPECT_FALSE(part.GetSectionDataRef(Partfil::Section::Drawing2D));

    Run("tool PIL\npart Valve\ndefault level 0\nclick 5 5");
    const Testing::Json valve = Elements().back();
    EXPECT_EQ(valve["class"], "PipeInlineFlowDevice");
    EXPECT_EQ(valve["parameters"]["MEP_NumberConnections"], 2);
    EXPECT_THAT(valve["parameters"]["hx_toplevel"].get<double>(), Near(1.3));
    EXPECT_THAT(valve["parameters"]["hx_bottomlevel"].get<double>(), Near(1.3));
    // The part's origin was set to (1, 2, 0), straight below the markers, so a click at (5, 5) on
    // level 0 puts the ports at heights 1.2 and 1.4, with the device's level halfway at 1.3.
    EXPECT_THAT(PortPosition(valve, 0), At(5, 5, 1.2));
    EXPECT_THAT(PortPosition(valve, 1), At(5, 5, 1.4));
    EXPECT_EQ(UndoNames().back(), "Create Pipe In-line");
}

TEST_F(CustomContent, OnlyKindsThatSuitTheMarkersAreOffered)
{
    // An in-line device is missing from each row: the first mixes duct and pipe, in the second
    // both markers face down, the third has a single marker and the last has none.
    const std::pair<const char*, const char*> rows[] = {
        {"marker duct 1 2 1.2 0 0 -1\nmarker pipe 1 2 1.4 0 0 1", "equipment"},
        {"marker pipe 1 2 1.2 0 0 -1\nmarker pipe 1 2 1.4 0 0 -1", "pipe-fitting, equipment"},
        {"marker duct 1 2 1.2 1 0 0", "duct-fitting, duct-terminal, equipment"},
        {"slab 0 0 2 2 0.5 0.6", "equipment"},
    };
    for (const auto& [markers, kinds] : rows) {
        SCOPED_TRACE(markers);
        Restart();
        Run(std::string(markers) + "\nselect all\ncustom-kinds");
        EXPECT_EQ(LastLine(), std::string("the selection can become ") + kinds);
    }
    // The slab of the last row is still selected, and it offers equipment alone.
    EXPECT_THAT(RunFailing("custom-content Valve pipe-in-line 1 2 0"), HasSubstr("is not offered"));
}

TEST_F(CustomContent, EighteenMarkersAtMostBecomePorts)
{
    std::string markers = "slab 0 0 2 2 0.5 0.6";
    for (int i = 0; i < 20; ++i) markers += "\nmarker duct " + std::to_string(0.1 * i) + " 0 1 0 -1 0";
    Run(markers + "\nselect all\ncustom-content Manifold equipment 0 0 0");
    // The two markers that are left over stay in the selection, and so in the part's body.
    EXPECT_EQ(Dump()["selection"], Testing::Json::array({1, 20, 21}));

    Run("tool FE\npart Manifold\nclick 5 5");
    EXPECT_EQ(Elements().back()["ports"].size(), 18u);
}

TEST_F(CustomContent, APointBeyondTheModelsReachIsRefused)
{
    // A part whose origin lay so far off would put its ports as far off from wherever it is placed.
    for (const char* line :
         {"object 2e6 0 1", "marker pipe 0 0 1e300 0 0 1", "custom-content Far equipment 0 -2e6 0"}) {
        SCOPED_TRACE(line);
        Restart();
        Run(Valve);
        EXPECT_THAT(RunFailing(line), HasSubstr("within 1,000 km"));
        // The slab and the two markers are the three steps, so the refused line has added none.
        EXPECT_EQ(UndoNames().size(), 3u);
        EXPECT_FALSE(std::filesystem::exists("Imported Parts/Far.vmo"));
    }
}

TEST_F(CustomContent, ThePartsNameMustNotLeaveItsFolder)
{
    Run(Valve);
    EXPECT_THAT(RunFailing("custom-content ../Valve pipe-in-line 1 2 0"), HasSubstr("path separator"));
    // The refusal comes before the markers are used up, so all three elements are still selected.
    EXPECT_EQ(Dump()["selection"].size(), 3u);
}

TEST_F(CustomContent, NothingSelectedMakesNoPart)
{
    EXPECT_THAT(RunFailing("custom-content Empty equipment 0 0 0"), HasSubstr("nothing is selected"));
    EXPECT_FALSE(std::filesystem::exists("Imported Parts/Empty.vmo"));
}

TEST_F(CustomContent, AProjectThatTookOverElementsOfANewPartCarriesThePart)
{
    // The first project is saved while still empty, so it knows nothing of the part that is made
    // afterwards and placed in the second.
    Run("save ours.cvp\n" + std::string(Valve) +
        "\ncustom-content Valve pipe-in-line 1 2 0\ntool PIL\npart Valve\ndefault level 0\nclick 5 5\n"
        "save theirs.cvp");
    // With the folder gone, the part can reach the merged project only through the second file,
    // and the last step then places it from the merged file alone.
    std::filesystem::remove_all("Imported Parts");
    Restart();
    Run("open ours.cvp\nmerge theirs.cvp\nsave merged.cvp");

    Restart();
    Run("open merged.cvp\ntool PIL\npart Valve\ndefault level 0\nclick 8 8");
    EXPECT_EQ(Elements().back()["part"], "Valve");
}

}  // namespace
