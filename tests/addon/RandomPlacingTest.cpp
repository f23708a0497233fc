// Networks grown by random clicks must stay sound, which the fixture checks after every click.

#include "tests/addon/PlacingScenario.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

using Kelvra::BasicPoint;
using Testing::Json;

struct Trade {
    std::string start;
    std::vector<std::string> tools;
};

// Repeated names weight the draw: DRS fills 3 of the 16 entries, so it comes up in about 3 picks
// of 16. Text after a line break becomes a script line of its own, because the test writes "tool "
// before the entry.
const std::vector<std::string> DuctTools{"DRS",
                                         "DRS",
                                         "DRS",
                                         "DBF",
                                         "DBF",
                                         "DTJ",
                                         "DTF",
                                         "DIL",
                                         "DTOJ",
                                         "DWJ",
                                         "DFF",
                                         "FD",
                                         "DFT",
                                         "DFF\npart Duct Offset",
                                         "DFF\npart Duct Vertical Obstruction",
                                         "DFF\npart Duct Coupling"};
// Must stay below `DuctTools`, which it copies while the globals of this file are initialised in
// order. The first line of each `start` names the straight tool, which the test reads back from
// the first placed element.
const std::array Trades{
    Trade{"tool DRS", DuctTools},
    Trade{"tool DRS\ndefault shape round\ndefault connection Flanged\ndefault angle 30", DuctTools},
    Trade{"tool DRS\ndefault shape oval\ndefault mirrored on", DuctTools},
    Trade{"tool PRS",
          {"PRS", "PRS", "PRS", "PBF", "PBF", "PTJ", "PWJ", "PTF", "PTOJ", "PIL", "PFF", "PFT",
           "PFF\npart Pipe Cross", "PTJ\npart Pipe Sanitary Tee", "PWJ\npart Pipe Combination Wye"}},
    Trade{"tool CRS\ndefault angle 200",
          {"CRS", "CRS", "CBF", "CTJ", "CTF", "CFF", "CFF\npart Cable Tray Wye"}},
};

class RandomPlacing : public Testing::PlacingScenario, public testing::WithParamInterface<unsigned> {
protected:
    // Returns a copy, so a temporary list may be passed. The list must not be empty, or the
    // remainder divides by zero.
    template <class List>
    auto AnyOf(const List& list)
    {
        return list[random() % list.size()];
    }

    // Both bounds can come up, as the remainder runs from 0 to 1000. A remainder of 250 in
    // Between(-2, 2) gives -1.
    double Between(double low, double high)
    {
        return low + (high - low) * static_cast<double>(random() % 1001) / 1000.0;
    }

    /// A free port, or a point on the axis of a straight.
    BasicPoint AnyTarget(const std::string& straightTool)
    {
        const std::vector<BasicPoint> freePorts = FreePorts();
        // With free ports about, two draws in three go to one of them and the third falls through
        // to an axis.
        if (!freePorts.empty() && random() % 3 != 0) return AnyOf(freePorts);
        const Json straight = AnyOf(Elements(straightTool));
        const BasicPoint start = PortPosition(straight, 0);
        return start + (PortPosition(straight, 1) - start) * Between(0.0, 1.0);
    }

    static std::string Click(const BasicPoint& point)
    {
        return fmt::format("click {} {} {}\n", point.x, point.y, point.z);
    }

    /// Answers a prompt or, when there is none, places an element on its own.
    std::string ClickAround(const BasicPoint& point)
    {
        // The braces fix the order of the three draws as x, y, z; as arguments of a function call
        // their order would be unspecified, and a seed might replay differently.
        return Click(point + Kelvra::Vector3{Between(-2, 2), Between(-2, 2), Between(-2, 2)});
    }

    // Seeded with the test parameter alone, so a failing seed replays the same clicks.
    std::mt19937 random{GetParam()};
};

TEST_P(RandomPlacing, LeavesASoundModel)
{
    const Trade& trade = Trades[GetParam() % Trades.size()];
    Run(trade.start + "\ndefault MEP_StraightLength 3\nclick 0 0");
    const std::string straightTool = Tools().front();

    // Stops after the first failing step, so that the trace shows the script that broke the model.
    for (int step = 0; step < 25 && !HasFailure(); ++step) {
        const BasicPoint target = AnyTarget(straightTool);
        std::string script = fmt::format("window {}\n", random() % 2 ? "3d" : "plan");
        script += "tool " + AnyOf(trade.tools) + '\n' + Click(target);
        // Zero to two answers, whatever the tool asks for, so some prompts stay open until the
        // closing cancel.
        for (auto answers = random() % 3; answers > 0; --answers) script += ClickAround(target);
        SCOPED_TRACE(script);
        Run(script + "cancel");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlacing, testing::Range(0u, 10u));

}  // namespace
