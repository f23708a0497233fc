/*
 * Runs an orientation pick inside a scripted host session and checks which allowed angle it
 * settles on. Tests adjust the fixture's branch choice, Pick() feeds script input to a selector
 * built on it, and ChosenDirection() turns the resulting index back into a vector. Window and view
 * settings from an earlier Run() still hold in later Pick() calls of the same test.
 */
#include "utility/input/DirectionSelector.h"
#include "host/HostApi.h"
#include "routing/CurrentRoutingData.h"
#include "tests/support/Elements.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace {

using Kelvra::HalfPi;
using Kelvra::Pi;
using Kelvra::UnitX;
using Kelvra::UnitY;
using Kelvra::UnitZ;
using Kelvra::Vector3;

class DirectionChoice : public Testing::Scenario {
protected:
    // The selector runs inside the probe's callback, so the script lines after the probe are its
    // input. ErrAborted remains if the callback never runs.
    ErrorCode Pick(const std::string& script)
    {
        ErrorCode result = ErrAborted;
        Run("probe\n" + script, {[&] { result = Utility::DirectionSelector(choice).Pick(index); }});
        return result;
    }

    // Rotates the reference about the axis, which must be a unit vector perpendicular to it: with
    // axis X and reference Y, HalfPi gives +Z.
    Vector3 ChosenDirection() const
    {
        const double roll = choice.allowedAngles.at(index);
        return choice.reference * std::cos(roll) + choice.axis.Cross(choice.reference) * std::sin(roll);
    }

    Utility::BranchChoice choice{.origin = {1.0, 0.0, 2.0},
                                 .axis = UnitX,
                                 .reference = UnitY,
                                 .width = 0.4,
                                 .height = 0.2,
                                 .allowedAngles = {0.0, HalfPi, Pi, 3.0 * HalfPi}};
    // Out of range, so at() throws if no pick has written an index.
    std::size_t index = 99;
};

TEST_F(DirectionChoice, InThePlanTheBranchGoesWhereTheCursorIs)
{
    const Vector3 sloped = Vector3{1.0, 0.0, 0.1}.Normalized();
    const struct {
        Vector3 axis;
        Vector3 reference;
    } cases[] = {{UnitX, UnitY},
                 {UnitX, -UnitY},
                 {-UnitX, UnitY},
                 {UnitX, UnitZ},
                 {UnitX, -UnitZ},
                 {sloped, UnitY},
                 {sloped, sloped.Cross(UnitY)},
                 {UnitZ, UnitX},
                 {-UnitZ, UnitY}};

    for (const auto& [axis, reference] : cases)
        for (const double side : {1.0, -1.0}) {
            SCOPED_TRACE(fmt::format("axis {} {}, reference {} {} {}", axis.x, axis.z, reference.x,
                                     reference.y, reference.z));
            choice.axis = axis;
            choice.reference = reference;
            // The click is 0.2 along x and 2 along y from the origin, so y wins even for a
            // vertical axis, whose branches also include x.
            ASSERT_EQ(Pick(fmt::format("click 1.2 {}", 2.0 * side)), NoError);
            EXPECT_THAT(ChosenDirection(), Testing::At(0.0, side, 0.0));
        }
}

// Off a sloped axis the branches across it lean ahead or behind, and when asked the plan shows them there,
// whichever side the reference lies on.
TEST_F(DirectionChoice, InThePlanABranchOffASlopedAxisCanBePickedWhereItLeans)
{
    choice.pickByLean = true;
    for (const double slope : {0.1, -0.1})
        for (const double ahead : {1.0, -1.0}) {
            SCOPED_TRACE(fmt::format("slope {}, ahead {}", slope, ahead));
            choice.axis = Vector3{1.0, 0.0, slope}.Normalized();
            // With slope 0.1 the lower branch points along (0.1, 0, -1), so a click at x = 3,
            // ahead of the origin, must choose it.
            for (const Vector3& reference : {UnitY, -UnitY, choice.axis.Cross(UnitY)}) {
                choice.reference = reference;
                ASSERT_EQ(Pick(fmt::format("click {} 0", 1.0 + 2.0 * ahead)), NoError);
                EXPECT_GT(ChosenDirection().x * ahead, 0.0);
            }
        }
}

TEST_F(DirectionChoice, AnOrientationThatIsNotAllowedLeavesThePreviousOne)
{
    choice.allowedAngles = {0.0, Pi};
    // The hover sets index 1, Pi; the click lies along the axis, toward neither allowed side, and
    // keeps it.
    ASSERT_EQ(Pick("hover 1 -2\nclick 5 0"), NoError);
    EXPECT_EQ(index, 1u);
}

TEST_F(DirectionChoice, In3DAClickAboveTheAxisChoosesUp)
{
    Run("window 3d");
    ASSERT_EQ(Pick("click 1 0 4"), NoError);
    EXPECT_THAT(ChosenDirection(), Testing::At(0.0, 0.0, 1.0));
}

TEST_F(DirectionChoice, AViewAcrossTheAxisAsksUntilTheCameraTurns)
{
    Run("window 3d\nview 0 1 0");
    EXPECT_EQ(Pick("click 1 0 4\ncancel"), ErrStopWalk);
    EXPECT_THAT(LastShownStatus(), testing::HasSubstr("Wrong camera state."));

    // The earlier view still holds, so the first click is refused; after the turn, a click 2 below
    // the origin is accepted.
    ASSERT_EQ(Pick("click 1 0 4\nview 1 1 -1\nclick 1 0 0"), NoError);
    EXPECT_THAT(ChosenDirection(), Testing::At(0.0, 0.0, -1.0));
    EXPECT_EQ(LastShownStatus(), "Click at one of available Orientations.");

    Run("view 0 1 0\nprobe\nclick 1 0 4\nback", {[&] {
            Utility::DirectionSelector selector(choice);
            Utility::UserInteractor interactor(selector);
            EXPECT_EQ(selector.PickWithInteractor(index, interactor), InputResult::StepBack);
        }});
}

TEST_F(DirectionChoice, WithoutAChoiceNothingIsAskedAndNoHostSettingChanges)
{
    // This angle is not among the four allowed; further down, the sole allowed angle is the
    // current one.
    choice.currentAngle = Pi / 4.0;
    EXPECT_EQ(Pick(""), ErrBadData);
    choice.currentAngle = 0.0;
    choice.allowedAngles = {0.0};
    EXPECT_EQ(Pick(""), ErrBadData);
    EXPECT_EQ(HostApi::Services().GetDirectionLines(), (DirectionLines{true, true}));
}

TEST_F(DirectionChoice, FinishingTheRouteTakesTheOrientationShown)
{
    // The second probe fires while the pick started by the first is still waiting, so the hovered
    // angle, Pi at index 2, becomes the result.
    Run("probe\nhover 1 -2\nprobe",
        {[&] { EXPECT_EQ(Utility::DirectionSelector(choice).Pick(index), NoError); },
         [] { Routing::CurrentRoutingData::Instance().RequestFinishRouting(); }});
    EXPECT_EQ(index, 2u);
}

}  // namespace
