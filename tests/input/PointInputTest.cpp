/*
 * Drives point inputs from small scripts and compares the points passed on, the points drawn and
 * the way each input ended with fixed values. Each probe line in a script pairs with the next
 * callback in the list given to Run. A callback that calls Ask waits there while the script lines
 * after it supply moves and clicks. Ask appends to results when its input returns, so that list is
 * in the order of the endings, and point keeps the last position that GetLine wrote.
 */
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "tests/support/Elements.h"
#include "utility/input/HostInputPlane.h"
#include "utility/input/UserInteractor.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kelvra::BasicPoint;
using Testing::At;
using testing::ElementsAre;

// Raw points arrive before the filter and drawn points after it, so the two lists together show
// what the filter did.
struct Recorder : Utility::IDrawer {
    void TrackRawPoint(const BasicPoint& point) override
    {
        // The point is stored before the hook runs, so a move whose hook cancels the input is
        // still on record.
        raw.push_back(point);
        if (onMove) onMove();
    }
    void Draw(const BasicPoint&, const BasicPoint& current) override { drawn.push_back(current); }

    std::vector<BasicPoint> raw;
    std::vector<BasicPoint> drawn;
    std::function<void()> onMove;
};

struct Raise : Utility::IFilter {
    // Adds a whole unit at each call, so a second pass would show: a point on a plane at 2 must
    // come out at 3, not 4.
    void Filter(BasicPoint&, BasicPoint& point) override { point.z += 1.0; }
};

class PointInput : public Testing::Scenario {
protected:
    void Ask()
    {
        // Without a plane, points take the height of this start: 5, and 6 once filtered.
        BasicPoint start{1.0, 1.0, 5.0};
        results.push_back(interactor.GetLine(start, point, "Next point."));
    }

    std::function<void()> ask = [this] { Ask(); };
    Recorder drawer;
    Raise filter;
    // Takes the drawer and the filter at construction. Members are built in the order of
    // declaration, so both must stay above it.
    Utility::UserInteractor interactor{drawer, nullptr, &filter};
    BasicPoint point;
    std::vector<InputResult> results;
};

TEST_F(PointInput, EveryMoveIsFilteredOnceAndTakesItsHeightFromThePlane)
{
    Run("probe\nhover 2 0 9\nclick 3 0", {[&] {
            // Two planes are accepted, a third with a level normal is refused, and one clear
            // follows. The plane at 2 is then in force, not the one at 7, and the 9 that the hover
            // names as its height has no effect.
            Utility::SetHostInputPlane({0.0, 0.0, 2.0}, Kelvra::UnitZ);
            Utility::SetHostInputPlane({0.0, 0.0, 7.0}, -Kelvra::UnitZ);
            EXPECT_FALSE(Utility::SetHostInputPlane({}, Kelvra::UnitX));
            Utility::ClearHostInputPlane();
            Ask();
        }});
    EXPECT_THAT(drawer.raw, ElementsAre(At(2, 0, 2), At(3, 0, 2)));
    EXPECT_THAT(drawer.drawn, ElementsAre(At(2, 0, 3), At(3, 0, 3)));
    EXPECT_THAT(point, At(3, 0, 3));
    EXPECT_EQ(LastShownStatus(), "Next point.");

    Run("probe\nclick 4 0", {ask});
    EXPECT_THAT(point, At(4, 0, 6)) << "the plane went with its operation";
}

TEST_F(PointInput, EachWayOfEndingHasItsResult)
{
    using enum InputResult;
    // A click at 2e6 ends its input, while a hover there leaves it waiting for the cancel. Enter
    // accepts the last hovered point, 2 3, at height 5 + 1 = 6.
    Run(R"(probe
           back
           probe
           click 2e6 0
           probe
           hover 2e6 0
           cancel
           probe
           hover 2 3
           enter)",
        {ask, ask, ask, ask});
    EXPECT_THAT(results, ElementsAre(StepBack, NoUsablePoint, Cancelled, Accepted));
    EXPECT_THAT(point, At(2, 3, 6));
}

TEST_F(PointInput, AClickThatInterruptsTheInputGoesToTheNextOne)
{
    drawer.onMove = [&] {
        // The list stays empty until the first input has returned, so the hook interrupts that one
        // and lets the second run on.
        if (results.empty()) interactor.CancelInput(InputResult::AlignmentChanged);
    };
    Run("probe\nclick 6 0", {[&] {
            // Nothing is waiting yet, so this cancel must leave no trace; otherwise the first
            // result would be Finished.
            interactor.CancelInput(InputResult::Finished);
            Ask();
            Ask();
        }});
    EXPECT_THAT(results, ElementsAre(InputResult::AlignmentChanged, InputResult::Accepted));
    EXPECT_THAT(point, At(6, 0, 6));
}

TEST_F(PointInput, ASecondInputIsAnsweredAsCancelled)
{
    // The second probe comes while the first input still waits. Its Ask returns at once, which
    // puts Cancelled first in the list, and the click goes to the outer input.
    Run("probe\nprobe\nclick 6 0", {ask, ask});
    EXPECT_THAT(results, ElementsAre(InputResult::Cancelled, InputResult::Accepted));
    EXPECT_EQ(HostApi::GetInputService()->GetRunningInputCount(), 0);
}

TEST_F(PointInput, DeferredCallsRunWhileItWaitsButNotOnceItIsInterrupted)
{
    std::vector<int> waitingInputs;
    const auto defer = [&] {
        HostApi::Services().DeferCall(
            [&] { waitingInputs.push_back(HostApi::GetInputService()->GetRunningInputCount()); });
    };
    Run("probe\nprobe\nprobe", {ask, defer, [&] {
                                    interactor.CancelInput(InputResult::Finished);
                                    defer();
                                }});
    // The first call ran while one input was waiting. The second was deferred after the cancel and
    // ran only when the count was back at 0.
    EXPECT_THAT(waitingInputs, ElementsAre(1, 0));
    EXPECT_THAT(results, ElementsAre(InputResult::Finished));
}

TEST_F(PointInput, APolygonEndsOpenOrClosed)
{
    using VM::Coord2;
    std::optional<PolygonDetails> polygon;
    const auto draw = [&] { polygon = HostApi::Services().InputPolygon({}); };

    // The back takes away 9 9, and the origin that was passed in is the first corner. The list has
    // one entry ahead of the corners, whose value is left open.
    Run("probe\nclick 4 0\nclick 9 9\nback\nclick 4 4\nenter", {draw});
    EXPECT_THAT(polygon.value().vertices, ElementsAre(testing::_, Coord2{0, 0}, Coord2{4, 0}, Coord2{4, 4}));
    Run("probe\nclick 4 0\nclick 4 4\nclick 0 0", {draw});
    EXPECT_EQ(polygon.value().GetVertexCount(), 4);
    // The empty result must replace the polygon that the run before left in the variable.
    Run("probe\nclick 4 0\ncancel", {draw});
    EXPECT_FALSE(polygon);
}

}  // namespace
