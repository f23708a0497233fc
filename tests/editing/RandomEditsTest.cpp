// A network must stay sound under any edit that the palette offers, which the fixture checks after each.

#include "tests/editing/EditingScenario.h"

#include "host/elements/Symb.h"
#include "objectmodel/Family.h"
#include "standin/elements/ElementIds.h"
#include "utility/sets/MEPObjectSet.h"

#include <fmt/format.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using Kelvra::BasicPoint;
using Kelvra::Vector3;

// The strings are pasted into scripts as they stand, so a tool may carry further script lines
// after its name, as the transitions with a part do. The table below fills the fields by position,
// so their order matters.
struct Trade {
    std::string settings;
    /// The tools of the take-off, the in-line device, the tee, the transition and the terminal; empty for
    /// none.
    std::string takeOff, device, tee, transition, terminal;
};

const std::array Trades{
    Trade{"choose Domain Pipework\nset Width 0.2", "PTOJ", "PIL", "PTJ", "PTF", "PFT"},
    Trade{"press Rectangular", "DTOJ", "DIL", "DTJ", "DTF", "DFT"},
    Trade{"press Circular", "DTOJ", "DIL", "DTJ", "DFF\npart Duct Offset", "FD"},
    Trade{"press Oval", "DTOJ", "DIL", "DTJ", "DFF\npart Duct Offset", "DFT"},
    Trade{"choose Domain Cabling", "", "", "CTJ", "CTF", ""},
};

// Each test builds one trade's network and then makes random edits on it, drawn from a generator
// seeded by the parameter. Scripts that may change the model are logged in the history before they
// run, so a failing script is its last entry.
class RandomEdits : public Testing::EditingScenario, public testing::WithParamInterface<unsigned> {
protected:
    /// A run with three bends, take-offs with and without a branch, devices, and a tee with a branch.
    void BuildNetwork(Trade trade)
    {
        // The trade is passed by value, so clearing the tool leaves the shared table as it was.
        if (!withTakeOffs) trade.takeOff.clear();
        Play("set Elevation 2.4\n" + trade.settings + '\n' + Route({"0 0", "8 0", "8 6", "14 6", "14 12"}));
        Place(trade.takeOff, "click 1 0\nclick 1 2\nclick 8 5\nclick 6 5\nclick 11 6\nclick 11 4");
        Place(trade.device, "click 5 0\nclick 8 3");
        Place(trade.tee, "click 14 9\nclick 16 9");
        Place(trade.transition, "click 14 12");
        Place(trade.terminal, "click 0 0");

        for (const std::string& tool : {trade.takeOff, trade.tee}) {
            if (tool.empty()) continue;
            // Only the first take-off gets a branch, and the others stay open. The second clicks
            // in Place make it face along y and the tee along x. From a tee port at 15 9 the
            // branch runs to 18 9 and on to 20 11, a bend of 45 degrees.
            const BasicPoint start = PortPosition(Elements(tool).at(0), tool == trade.tee ? 2 : 0);
            const Vector3 out = tool == trade.tee ? Kelvra::UnitX : Kelvra::UnitY;
            Play(Route({Words(start), Words(start + out * 3), Words(start + out * 3 + Vector3{2, 2, 0})}));
        }
    }

    void Place(const std::string& tool, const std::string& clicks)
    {
        if (!tool.empty()) Play("tool " + tool + '\n' + clicks + "\ncancel\n");
    }

    void Play(const std::string& script)
    {
        history += script;
        Run(script);
    }

    template <class List>
    auto AnyOf(const List& list)
    {
        // The list must not be empty, as the remainder by zero is undefined. The element is
        // returned by value, so a temporary list will do.
        return list[random() % list.size()];
    }

    // Uniform from -reach to reach in 2001 steps: a draw of 500 with a reach of 6 gives 6 * (0.5 -
    // 1) = -3.
    double Within(double reach) { return reach * (static_cast<double>(random() % 2001) / 1000.0 - 1.0); }

    static std::string Words(const BasicPoint& point)
    {
        // The default format prints as many digits as it takes to read the same double back, so a
        // pick is not moved by rounding.
        return fmt::format("{} {} {}", point.x, point.y, point.z);
    }

    static std::vector<ObjectModel::ConstMEPObjectRef> Objects()
    {
        Utility::MEPObjectConstSet objects;
        objects.AddElementsOfDatabase();
        return objects.GetMembers();
    }

    static std::vector<BasicPoint> FreeEnds()
    {
        std::vector<BasicPoint> ends;
        for (const auto& object : Objects()) {
            for (const auto& port : object->GetConstPorts()) {
                if (!port->IsConnected()) ends.push_back(port->GetPosition());
            }
        }
        return ends;
    }

    /// A free end, a corner, a point of a flexible duct or on the axis of a straight, or any port.
    BasicPoint AnyPoint()
    {
        if (const std::vector<BasicPoint> ends = FreeEnds(); !ends.empty() && random() % 4 == 0)
            return AnyOf(ends);

        const std::vector<ObjectModel::ConstMEPObjectRef> objects = Objects();
        auto object = AnyOf(objects);
        // Straights are drawn again up to twice, so that fittings get their share: if half the
        // objects are straights, one is kept in only an eighth of the draws.
        for (int tries = 0; tries < 2 && Ledra::Is<ObjectModel::RigidSegment>(object); ++tries)
            object = AnyOf(objects);

        if (const auto bend = ObjectModel::Bend::CastFrom(object)) return bend->GetControlPoint();
        if (const auto duct = ObjectModel::FlexibleSegment::CastFrom(object))
            return AnyOf(duct->GetFlexibleDuctPoints());
        const BasicPoint port = object->GetConstPort(0)->GetPosition();
        if (!Ledra::Is<ObjectModel::RigidSegment>(object) || random() % 4 == 0) return port;
        // The factor lies between 0.05 and 0.95, which keeps the point off both ends of the
        // straight.
        return port + (object->GetConstPort(1)->GetPosition() - port) * (0.5 + Within(0.45));
    }

    /// Near, far, straight along an axis, or on something else.
    BasicPoint AnyTarget(const BasicPoint& start)
    {
        if (random() % 5 == 0) return AnyPoint();
        const double reach = AnyOf(std::array{0.3, 2.0, 6.0});
        if (random() % 4 == 0) return start + AnyOf(std::array{Kelvra::UnitX, Kelvra::UnitY}) * Within(reach);
        return start + Vector3{Within(reach), Within(reach), Within(reach)};
    }

    static bool IsNodeEdit(const std::string& item) { return item == "Stretch" || item.ends_with("Node"); }

    /// Also in their sections, and in what each port records of its partner.
    static void ExpectJointsToFit()
    {
        for (const auto& object : Objects()) {
            EXPECT_TRUE(object->IsConsistent({.connectedData = true, .compatibility = true}))
                << '#' << Standin::ElementIdOf(object->GetConstSymbol()) << ' ' << object->GetLibPartName();
        }
    }

    void EditAtRandom()
    {
        const BasicPoint start = AnyPoint();
        const bool in3D = random() % 2;
        const std::string pick = fmt::format("window {}\npick {}\n", in3D ? "3d" : "plan", Words(start));
        // Logged by hand, because this script does not go through Play.
        history += pick;
        RunUnchecked(pick);
        const std::vector<std::string> items = Dump()["palette"];
        // A point without a palette uses up one of the test's edits.
        if (items.empty()) return;

        const std::string item = AnyOf(items);
        std::string script = "action " + item + '\n';
        // In plan, elevating takes its height from a dialog, so the script below sets a value and
        // presses OK instead of hovering and clicking.
        const bool asksInDialog = !in3D && item.starts_with("Elevate");
        for (auto moves = asksInDialog ? 0 : random() % 3; moves > 0; --moves)
            script += "hover " + Words(AnyTarget(start)) + '\n';

        // One edit in eight is given up after its hovers and must leave the model unchanged.
        if (random() % 8 == 0) {
            history += script + "cancel\n";
            RunWithoutChange(script + "cancel");
            return;
        }
        // Both counts must be taken before the edit runs, as the checks below compare against
        // them.
        const std::size_t steps = UndoNames().size();
        const std::size_t freeEnds = FreeEnds().size();
        Play(script + (asksInDialog ? fmt::format("set 4 {}\npress OK\n", start.z + Within(1.0))
                                    : "click " + Words(AnyTarget(start)) + '\n'));
        // A refused edit may add no undo step, but an accepted one must not add more than one.
        EXPECT_LE(UndoNames().size(), steps + 1);
        ExpectJointsToFit();
        // A take-off may let go of its branch; nothing else comes apart when a node moves.
        if (IsNodeEdit(item) && !withTakeOffs) {
            // Fewer free ends are fine, as a node may be dropped where it joins something or takes
            // a leg away.
            EXPECT_LE(FreeEnds().size(), freeEnds);
        }
    }

    const bool withTakeOffs = GetParam() % 2 == 0;
    std::mt19937 random{GetParam()};
    /// The script so far, to repeat a failure by hand.
    std::string history;
};

TEST_P(RandomEdits, LeaveASoundModel)
{
    BuildNetwork(Trades[GetParam() % Trades.size()]);
    const std::size_t steps = UndoNames().size();
    // Stopping at the first failure keeps later edits out of the history.
    for (int edit = 0; edit < 30 && !HasFailure(); ++edit) EditAtRandom();

    // At least six edits must have left an undo step, or a run in which nearly all were refused
    // would pass without testing much.
    EXPECT_GT(UndoNames().size(), steps + 5);
    if (HasFailure()) ADD_FAILURE() << history;
}

// Seeds that differ by five share a trade but not their parity, so seed 2 builds the circular duct
// with take-offs and seed 7 without. Cabling has no take-off tool, so seeds 4 and 9 start from the
// same network, and only 9 checks the free ends.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(0u, 10u));

}  // namespace
