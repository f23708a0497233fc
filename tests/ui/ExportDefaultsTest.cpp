/*
 * Checks the Export Defaults command, which writes one resource record for each element tool to a
 * file chosen in the save dialog. The tests compare the start of the file with an exact expected
 * header and duct record, and the remaining records by title, number and field count. Cancelled
 * and failed exports must leave the model and the undo list alone, and a failure must also raise
 * one alert. The last test covers the output file class that reports write errors on closing.
 */
#include "host/core/Files.h"
#include "tests/support/Scenario.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Starts with the UTF-8 byte order mark and uses bare line feeds. A hex escape takes in as many
// hex digits as follow it, so the text right after \xBF must not begin with one; the slash ends it
// here.
constexpr std::string_view Header =
    "\xEF\xBB\xBF/*\n"
    "// *****************************************************************************\n"
    "// Element Defaults\n"
    "//\n"
    "// Fix resources\n"
    "//\n"
    "// [KT compatible]\n"
    "// *****************************************************************************\n"
    "*/\n\n\n\n"
    "/******************************************************\n"
    "*\n"
    "* Defaults\n"
    "*   Should be fix resource, because Plinthos template \n"
    "*   contains the correct defaults and cannot be deleted\n"
    "*   because they are necessary for tool registration\n"
    "*\n"
    "*******************************************************/\n";

// The duct tool's record after "default layer 2" and "default level 3.25".
constexpr std::string_view DuctRecord = R"qrs(
'HXP0' 250 "Duct Rigid Segment Metric Defaults" {

	/* [  1] VarName  */ "001_defObjName"
	/* [  1] Value    */ "Duct Straight 13"

	/* [  2] VarName  */ "002_Symb_layer"
	/* [  2] Value    */ "2"

	/* [  3] VarName  */ "003_Symb_material"
	/* [  3] Value    */ "1"

	/* [  4] VarName  */ "004_Symb_info"
	/* [  4] Value    */ ""				/* MAX 15 CHAR*/

	/* [  5] VarName  */ "005_Symb_level"
	/* [  5] Value    */ "3.250000"

	/* [  6] VarName  */ "006_Symb_pen"
	/* [  6] Value    */ "1"

	/* [  7] VarName  */ "007_Symb_onePen(0/1)"
	/* [  7] Value    */ "0"

	/* [  8] VarName  */ "008_Symb_showAlways"
	/* [  8] Value    */ "0"

	/* [  9] VarName  */ "009_Symb_showAbove"
	/* [  9] Value    */ "0"

	/* [ 10] VarName  */ "010_Symb_showBelow"
	/* [ 10] Value    */ "0"

	/* [ 11] VarName  */ "011_Symb_gravityPar"
	/* [ 11] Value    */ "0.000000"

	/* [ 12] VarName  */ "012_Symb_contourPen"
	/* [ 12] Value    */ "1"

	/* [ 13] VarName  */ "013_Symb_fillPen"
	/* [ 13] Value    */ "1"

	/* [ 14] VarName  */ "014_Symb_bkgPen"
	/* [ 14] Value    */ "0"

	/* [ 15] VarName  */ "015_Symb_fill"
	/* [ 15] Value    */ "1"

	/* [ 16] VarName  */ "016_Symb_lineType"
	/* [ 16] Value    */ "1"

	/* [ 17] VarName  */ "017_Symb_useLineType"
	/* [ 17] Value    */ "1"

	/* [ 18] VarName  */ "018_Symb_useMaterial"
	/* [ 18] Value    */ "1"

	/* [ 19] VarName  */ "019_Symb_useSectAttrs"
	/* [ 19] Value    */ "1"

	/* [ 20] VarName  */ ""
	/* [ 20] Value    */ "0"

	/* [ 21] VarName  */ "021_Symb_IsAutoOnStoryVisibility"
	/* [ 21] Value    */ "1"
}
)qrs";

class ExportDefaults : public Testing::Scenario {
protected:
    // The command is offered only with this flag, so the fixture restarts the host with it.
    ExportDefaults() { Restart({{"ExportDefaults", "true"}}); }

    /// The titles of the records, in file order.
    static std::vector<std::string> RecordTitles(const std::string& text)
    {
        std::vector<std::string> titles;
        // Group 1 is the record number and group 2 the title, joined as "250 Duct Rigid Segment
        // Metric Defaults". The regex needs a name of its own because the iterator refers to it
        // throughout the loop.
        const std::regex title("\n'HXP0' (\\d+) \"([^\"]*)\" \\{\n");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), title);
             match != std::sregex_iterator(); ++match)
            titles.push_back((*match)[1].str() + " " + (*match)[2].str());
        return titles;
    }

    static std::size_t Count(const std::string& text, std::string_view what)
    {
        std::size_t count = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
        return count;
    }
};

TEST_F(ExportDefaults, TheFileHoldsOneRecordPerToolAndNothingOfWhatWasThere)
{
    // The old content is much longer than the export. If the file were not emptied first, some of
    // these characters would remain after the last record and the search for '#' would find them.
    WriteFile("tools.qrs", std::string(200'000, '#'));
    // These two defaults appear in the duct record as "2" and "3.250000", which shows that the
    // current settings are exported.
    Run(R"(tool DRS
           default layer 2
           default level 3.25
           menu "Export Defaults"
           answer tools.qrs)");

    const std::string text = ReadFile("tools.qrs");
    EXPECT_THAT(text, StartsWith(std::string(Header) + std::string(DuctRecord)));
    EXPECT_THAT(text, EndsWith("}\n/* Written from the element tools' current defaults */\n\n"));
    EXPECT_EQ(text.find('#'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);

    const std::vector<std::string> titles = RecordTitles(text);
    // Stops the test on a wrong count, since the lines below index the list up to 23.
    ASSERT_EQ(titles.size(), 25u);
    EXPECT_EQ(titles[1], "251 Duct Bend Fitting Metric Defaults");
    EXPECT_EQ(titles[10], "260 Flexible Duct Metric Defaults");
    EXPECT_EQ(titles[23], "273 Cable Carrier Reducer Fitting Metric Defaults");
    // Record numbers run from 250 to 274 without a gap, in file order.
    for (std::size_t i = 0; i < titles.size(); ++i)
        EXPECT_THAT(titles[i], StartsWith(std::to_string(250 + i)));
    // 25 records of 21 fields give 525 of each label; a field with an empty name, like the
    // twentieth, still counts.
    EXPECT_EQ(Count(text, "VarName  */"), 25u * 21u);
    EXPECT_EQ(Count(text, "Value    */"), 25u * 21u);

    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(UndoNames(), IsEmpty());
}

TEST_F(ExportDefaults, CancellingTheSaveDialogWritesNothing)
{
    Run("tool DRS\nclick 0 0");
    // Dumped after the click, so the later comparison covers just what the cancelled command did.
    const Testing::Json before = Dump();
    Run("menu \"Export Defaults\"\ncancel");
    EXPECT_FALSE(std::filesystem::exists("tools.qrs"));
    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_EQ(Dump()["elements"], before["elements"]);
    EXPECT_EQ(Dump()["undo"], before["undo"]);
}

TEST_F(ExportDefaults, AFailureIsAnnouncedAndLeavesTheModelAlone)
{
    struct Case {
        std::string before;
        std::string file;
        std::string alert;
    };
    // One case for each stage that can fail: collecting the library parts, opening the file, and
    // writing to it. On Linux /dev/full opens normally but refuses written data for lack of space.
    const std::vector<Case> cases{
        {"tool DBF\npart \"Plain Object\"", "tools.qrs",
         "Operation failed! One or more library parts are missing."},
        {"", "no-such-folder/tools.qrs", "Operation failed! Error occurred while opening or creating file."},
        {"", "/dev/full", "Operation failed! Error occurred while writing file."},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.file);
        // A fresh start per case keeps alerts and undo steps of the previous case out of the exact
        // lists expected below.
        Restart({{"ExportDefaults", "true"}});
        WriteFile("tools.qrs", "old");
        Run("tool PRS\nclick 0 0\n" + failure.before + "\nmenu \"Export Defaults\"\nanswer " + failure.file);
        EXPECT_THAT(AlertTexts(), ElementsAre(failure.alert));
        EXPECT_THAT(TranscriptText(), HasSubstr("The host beeps."));
        // In the first case this is the export's own target, so a missing library part has to be
        // noticed before the file is opened for writing.
        EXPECT_EQ(ReadFile("tools.qrs"), "old");
        EXPECT_THAT(UndoNames(), ElementsAre("Create Pipe"));
    }
}

TEST_F(ExportDefaults, OnlyTheFlagOffersTheCommand)
{
    Restart();
    EXPECT_THAT(RunFailing("menu \"Export Defaults\""), HasSubstr("Export Defaults"));
}

TEST(OutputFile, ClosingReportsWhatCouldNotBeWritten)
{
    Ferro::OutputFile file("/dev/full");
    ASSERT_EQ(file.Open(), NoError);
    // The bytes still fit in the buffer, so Write succeeds and the error first surfaces in Close.
    // Code that ignores the result of Close would take a lost file for a written one.
    EXPECT_EQ(file.Write("a few bytes that wait in a buffer"), NoError);
    EXPECT_NE(file.Close(), NoError);
}

}  // namespace
