// Each of the element tools: on its own, on a free port, and on the axis of a straight.

#include "tests/addon/PlacingScenario.h"

#include <fmt/format.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Json;
using Testing::Near;

enum class Kind {
    End,        // joins a free port
    Inline,     // also goes into a segment
    TakeOff,    // only sits on a segment
    Equipment,  // is never connected by its tool
};

// `prompts` is the number of clicks the tool still wants after the one that positions it. It is
// both the number of answers that complete a placement and the number of stages at which a cancel
// is tried.
struct ToolCase {
    std::string code;
    std::string undoName;
    Kind kind;
    int prompts = 0;  // the orientation, then the side of a leaning branch
};

// GoogleTest finds this by argument-dependent lookup and prints the code in its messages instead
// of the bytes of the struct.
void PrintTo(const ToolCase& tool, std::ostream* out)
{
    *out << tool.code;
}

const ToolCase ToolCases[] = {
    {"DRS", "Create Duct", Kind::End},
    {"DBF", "Create Duct Bend", Kind::End, 1},
    {"DFT", "Create Duct Terminal", Kind::End},
    {"DTJ", "Create Duct Tee", Kind::Inline, 1},
    {"DTF", "Create Duct Transition", Kind::End},
    {"FE", "Create Flow Equipment", Kind::Equipment},
    {"DIL", "Create Duct In-line", Kind::Inline},
    {"DTOJ", "Create Duct Take-off", Kind::TakeOff, 1},
    {"DWJ", "Create Duct Wye", Kind::Inline, 2},
    {"DFF", "Create Duct Fitting", Kind::Inline},
    {"FD", "Create Flexible Duct", Kind::End},
    {"PRS", "Create Pipe", Kind::End},
    {"PBF", "Create Pipe Bend", Kind::End, 1},
    {"PFT", "Create Pipe Terminal", Kind::End},
    {"PTJ", "Create Pipe Tee", Kind::Inline, 1},
    {"PWJ", "Create Pipe Wye", Kind::Inline, 2},
    {"PTF", "Create Pipe Transition", Kind::End},
    {"PTOJ", "Create Pipe Take-off", Kind::TakeOff, 1},
    {"PIL", "Create Pipe In-line", Kind::Inline},
    {"PFF", "Create Pipe Fitting", Kind::Inline, 2},
    {"CRS", "Create Cable Carrier", Kind::End},
    {"CBF", "Create Cable Carrier Bend", Kind::End, 1},
    {"CTJ", "Create Cable Carrier Tee", Kind::Inline, 1},
    {"CTF", "Create Cable Carrier Reducer", Kind::End},
    {"CFF", "Create Cable Carrier Fitting", Kind::Inline},
};

constexpr double Middle = 2.0;
constexpr double FreeEnd = 4.0;

/// A straight of the tool's domain from the origin to `FreeEnd`, with the tool then made current.
class EachTool : public Testing::PlacingScenario, public testing::WithParamInterface<ToolCase> {
protected:
    // The member `tool` already refers to the parameter here, since member initialisers run before
    // the constructor body.
    EachTool()
    {
        const bool needsRoundDuct = tool.code == "FD" || tool.code == "DFT";
        // The first letter gives the domain, so CTJ gets a CRS straight. The codes with F are the
        // exception: FD gets a duct and FE a pipe.
        const std::string straight =
            tool.code[0] == 'F' ? (needsRoundDuct ? "DRS" : "PRS") : tool.code.substr(0, 1) + "RS";
        // The script ends by choosing the tool under test, so the tests themselves need nothing
        // but clicks.
        Run(fmt::format("tool {}\n{}default MEP_StraightLength {}\nclick 0 0\ntool {}", straight,
                        needsRoundDuct ? "default shape round\n" : "", FreeEnd, tool.code));
    }

    /// Clicks the axis at `x`, and answers that many prompts.
    static std::string Clicks(double x, int answers)
    {
        // Clicks(4, 2) clicks (4, 0), then (4, 2) for the orientation, then (6, 1) for the side.
        std::string script = fmt::format("click {} 0\n", x);
        if (answers >= 1) script += fmt::format("click {} 2\n", x);
        if (answers >= 2) script += fmt::format("click {} 1\n", x + 2.0);
        return script;
    }

    // The last match is taken because DRS, PRS and CRS share their code with the fixture's
    // straight. At least one match must exist.
    Json Placed() const { return Elements(tool.code).back(); }

    std::size_t ConnectionCount() const
    {
        std::size_t count = 0;
        // The local keeps the JSON alive during the loop. Before C++23, looping over
        // `Placed()["ports"]` would read from a destroyed temporary.
        const Json placed = Placed();
        for (const Json& port : placed["ports"]) count += !port["partner"].is_null();
        return count;
    }

    // The wildcard stands for the step that made the fixture's straight. Answered prompts must not
    // add steps of their own.
    void ExpectOneNewStep() const
    {
        EXPECT_THAT(UndoNames(), ElementsAre(testing::_, tool.undoName));
        EXPECT_THAT(AlertTexts(), IsEmpty());
    }

    // Breaks off after every number of answers short of the full one: for DWJ after 0 and after 1.
    // The probe confirms that the tool is still asking before the cancel. For a tool without
    // prompts nothing is run.
    void ExpectEachCancelLeavesNothing(double x)
    {
        const Json before = Dump();
        for (int answers = 0; answers < tool.prompts; ++answers) {
            Run(Clicks(x, answers) + "probe\ncancel", {[] { EXPECT_TRUE(IsInputWaiting()); }});
            EXPECT_EQ(Dump()["elements"], before["elements"]);
            EXPECT_EQ(Dump()["undo"], before["undo"]);
        }
    }

    const ToolCase& tool = GetParam();
};

TEST_P(EachTool, PlacesItsElementAloneAtTheClick)
{
    Run("click 10 20");
    // A take-off finds no segment here, so just the straight and its step remain. The early return
    // also keeps `Placed` from taking the last of an empty list.
    if (tool.kind == Kind::TakeOff) {
        EXPECT_EQ(Elements().size(), 1);
        EXPECT_EQ(UndoNames().size(), 1);
        return;
    }
    ExpectOneNewStep();
    EXPECT_EQ(ConnectionCount(), 0);
    if (tool.kind == Kind::Equipment)
        EXPECT_LT(PortPosition(Placed(), 0).DistanceTo({10.0, 20.0, 2.4}), 1.0);
    else
        EXPECT_THAT(PortPosition(Placed(), 0), Testing::At(10.0, 20.0, 2.4));
}

TEST_P(EachTool, JoinsAFreePort)
{
    ExpectEachCancelLeavesNothing(FreeEnd);
    Run(Clicks(FreeEnd, tool.prompts));

    ExpectOneNewStep();
    EXPECT_THAT(Elements(), testing::SizeIs(2));
    // The seat of a take-off is its port 1, and it meets port 2 of the straight: a new side port
    // after the two ends. Other tools join with their port 0 to the end port 1, and equipment has
    // a null partner.
    if (tool.kind == Kind::TakeOff)
        EXPECT_EQ(Placed()["ports"][1]["partner"], Json({1, 2}));
    else
        EXPECT_EQ(Placed()["ports"][0]["partner"], tool.kind == Kind::Equipment ? Json() : Json({1, 1}));
}

TEST_P(EachTool, GoesIntoASegmentIfItCan)
{
    const bool fits = tool.kind == Kind::Inline || tool.kind == Kind::TakeOff;
    if (fits) ExpectEachCancelLeavesNothing(Middle);
    // A tool that doesn't fit places its element unconnected without asking, so it gets the
    // positioning click alone.
    Run(Clicks(Middle, fits ? tool.prompts : 0));

    ExpectOneNewStep();
    if (tool.kind == Kind::Inline) {
        EXPECT_EQ(ConnectionCount(), 2);
        // The fitting replaces the piece between its ports 0 and 1, so both remaining straights
        // and that gap must add up to the old length of 4.
        const double cutOut = PortPosition(Placed(), 0).DistanceTo(PortPosition(Placed(), 1));
        // Fatal, because the next line indexes both lengths.
        ASSERT_EQ(StraightLengths().size(), 2);
        EXPECT_THAT(StraightLengths()[0] + cutOut + StraightLengths()[1], Near(FreeEnd));
    } else {
        EXPECT_EQ(ConnectionCount(), fits ? 1 : 0);
        EXPECT_THAT(StraightLengths().front(), Near(FreeEnd));
    }
}

// The codes become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Tools, EachTool, testing::ValuesIn(ToolCases),
                         [](const auto& row) { return row.param.code; });

}  // namespace
