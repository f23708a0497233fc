/*
 * Starts the add-on's built-in tests from their menu command and reads the XML report and the
 * alerts they leave. One case expects all of them to pass and the project to stay as it was;
 * others break a part, a default or an element and expect exactly one named test to fail. The
 * remaining ones cover how the report writes a part's name and a library that is switched off.
 */
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/segments/RigidSegment.h"
#include "standin/elements/ElementIds.h"
#include "tests/support/Scenario.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The add-on folder is set to the working directory, where the report is then read.
constexpr const char* RunTests = "add-on-folder .\n menu 32507";

class BuiltInTests : public Testing::Scenario {
protected:
    // Gives the project an element that the built-in tests must leave alone. It is also element 1,
    // to which a later test adds a port.
    void SetUp() override { Run("tool DRS\n click 0 0"); }

    static std::string Report() { return ReadFile("TestResults.xml"); }

    /// The names of the tests that the report lists under this tag.
    static std::vector<std::string> Listed(const std::string& tag)
    {
        std::vector<std::string> names;
        const std::string report = Report();
        // The tag must follow the bracket directly, so asking for "Test" does not also find
        // "FailedTest". The tag goes into the pattern as it is and must hold no characters special
        // to a regular expression.
        const std::regex entry("<" + tag + " id=\"[0-9]+\">\\s*<Name>([^<]*)");
        // The iterator refers to the report and the pattern without copying them, so both are
        // named variables that outlive the loop.
        for (std::sregex_iterator match(report.begin(), report.end(), entry), end; match != end; ++match)
            names.push_back((*match)[1]);
        return names;
    }
};

TEST_F(BuiltInTests, PassOnTheLibraryEachTimeAndLeaveTheProjectAlone)
{
    const Testing::Json before = Dump();
    // The second run would show anything that the first left behind. The alerts of both runs are
    // collected and compared after the loop.
    for (int run = 0; run < 2; ++run) {
        Run(RunTests);
        EXPECT_THAT(Listed("FailedTest"), IsEmpty()) << Report();
        EXPECT_THAT(Listed("Test"),
                    ElementsAre("BasicConeTest::IntersectionTest", "BendTest::DirectionTest",
                                "BendTest::ShapeConstraintTest", "ConsistencyTest::RunTester",
                                "FakeElemParamScriptTest::RigidSegmentTest",
                                "FakeElemParamScriptTest::FlexibleSegmentTest",
                                "FittingTest::RootPortConstraintTest", "FittingTest::BranchPortDimensionTest",
                                "TransitionTest::DirectionTest"));
    }
    EXPECT_THAT(AlertTexts(), ElementsAre("MEP Unit tests succeded!", "MEP Unit tests succeded!"));
    EXPECT_EQ(Dump()["elements"], before["elements"]);
    EXPECT_EQ(Dump()["undo"], before["undo"]);
}

TEST_F(BuiltInTests, EachFailsOnItsBrokenPart)
{
    // Each row holds the script that breaks something, the one test that must notice it and a
    // piece of the text it must report. The last two rows change the part or a default of a tool
    // and inject no fault.
    const struct {
        const char* breakage;
        const char* test;
        const char* text;
    } rows[] = {
        {R"(fault "Duct Bend 13" port-too-far)", "BendTest::DirectionTest", "port1ShouldBeHere.IsEqualTo"},
        {R"(fault "Pipe Bend 13" port-off-axis)", "BendTest::DirectionTest", "Lumo Name: Pipe Bend 13"},
        {R"(fault "Duct Bend 13" keeps-bend-type)", "BendTest::ShapeConstraintTest",
         "Lumo Name: Duct Bend 13; bend type is: Bend::Pleated"},
        {R"(fault "Duct Transformer 13" port-off-axis)", "TransitionTest::DirectionTest",
         "lineInPort0.IsPointInLine"},
        {R"(fault "Duct Straight 13" doubles-area)", "FakeElemParamScriptTest::RigidSegmentTest",
         "resultOrig.IsEqual(resultFake)"},
        {R"(fault "Flexible Duct 13" keeps-curve)", "FakeElemParamScriptTest::FlexibleSegmentTest",
         "resultOrig.IsEqual(resultFake)"},
        {R"(fault "Duct Tee 13" unlimited-branch)", "FittingTest::RootPortConstraintTest",
         "referenceWidth = 500.0000"},
        {R"(fault "Cable Tray Tee 13" branch-at-run-height)", "FittingTest::BranchPortDimensionTest",
         "IsEqual(branchHeight, desiredBranchHeight)"},
        {"tool DRS\n part \"Plain Object\"", "FittingTest::BranchPortDimensionTest",
         "CreateDefaultRigidSegment() returned NULL"},
        {"tool DTF\n default MEP_NumberConnections 1", "TransitionTest::DirectionTest", "port != NULL"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.breakage);
        // A fault left from the row before would make a second test fail, and the match below
        // allows only one.
        Restart();
        Run(row.breakage);
        // Taken after the breakage, so that only changes made by the built-in tests themselves
        // count.
        const Testing::Json before = Dump();
        Run(RunTests);
        EXPECT_EQ(Dump()["elements"], before["elements"]);
        EXPECT_EQ(Dump()["loose"], 0);
        EXPECT_THAT(AlertTexts(), ElementsAre("MEP Unit tests failed!"));
        EXPECT_THAT(Listed("FailedTest"), ElementsAre(row.test));
        EXPECT_THAT(Report(), HasSubstr(row.text));
    }
}

TEST_F(BuiltInTests, ReportAPartsNameInTheReportsOwnCharacters)
{
    // A tee of our own, which does not limit its branch, named with an e acute, a euro sign, a face from
    // beyond the first plane, a byte that begins no character followed by an x, and a control character and
    // a non-character, which XML cannot hold.
    const std::string name = "\"Vane \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 \xE9x\x01\xEF\xBF\xBF\"";
    // Two markers face opposite ways along x and the third faces y, which makes the run and the
    // branch of a tee. The name carries its own double quotes, because it has blanks and would
    // otherwise be split into several words.
    Run("part-folder parts\n"
        "marker duct 0 0 1 -1 0 0\n marker duct 1 0 1 1 0 0\n marker duct 0.5 0.5 1 0 1 0\n select all\n"
        "custom-content " +
        name + " duct-fitting 0 0 0\n tool DTJ\n part " + name);
    Run(RunTests);
    EXPECT_THAT(Listed("FailedTest"), ElementsAre("FittingTest::RootPortConstraintTest"));
    // The e acute fits in one byte and is written as E9. The euro sign, U+20AC, becomes 8364 and
    // the face, U+1F600, becomes 128512. The stray byte, the control character and the
    // non-character each turn into 65533, the replacement character, and the x after the stray
    // byte is kept.
    EXPECT_THAT(Report(), HasSubstr("Lumo Name: Vane \xE9&#8364;&#128512; &#65533;x&#65533;&#65533;\n"));
}

TEST_F(BuiltInTests, FindASidePortWithoutATakeOff)
{
    const auto duct = ObjectModel::RigidSegment::CastFrom(
        ObjectModel::MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(Standin::RequireElement(1))));
    // The port is added straight to the object and nothing is joined to it, so the consistency
    // test has a side port without a partner to find.
    duct->AddSidePort({.position = {0.5, 0.25, 2.4}, .direction = Kelvra::UnitY});
    RunUnchecked(RunTests);
    EXPECT_THAT(Listed("FailedTest"), ElementsAre("ConsistencyTest::RunTester"));
    EXPECT_THAT(Report(), HasSubstr("consistencyTester.RunTests()"));
}

TEST_F(BuiltInTests, AreNotOfferedWithoutTheirLibrary)
{
    // The switch comes before the reload, so the add-on is loaded again without the library, and
    // the menu command must then fail with its number in the message.
    Run("switch test-library off\n reload");
    EXPECT_THAT(RunFailing("menu 32507"), HasSubstr("32507"));
}

}  // namespace
