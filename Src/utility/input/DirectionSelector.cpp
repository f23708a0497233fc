#include "utility/input/DirectionSelector.h"

#include "geometry/HostCoords.h"
#include "geometry/Tolerance.h"
#include "host/HostApi.h"
#include "routing/CurrentRoutingData.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/DatabaseContext.h"
#include "utility/feedback/Outlines.h"
#include "utility/input/HostInputPlane.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Utility {

using Kelvra::BasicPoint;
using Kelvra::HalfPi;
using Kelvra::IsEqualWithin;
using Kelvra::IsZeroWithin;
using Kelvra::Pi;
using Kelvra::Transformation;
using Kelvra::Vector3;

namespace {

/// The outline is drawn a little smaller than the section, so that it shows inside the element's own.
constexpr double OutlineScale = 0.85;
/// An axis whose z component stays below this is picked as if it were level.
constexpr double SteepAxis = Pi / 6.0;

/// How many quarter turns the angle is, if it is 0, 1, 2 or 3 of them.
std::optional<int> QuarterTurnsOf(double angle)
{
    for (int turns = 0; turns < 4; ++turns)
        if (IsEqualWithin(angle, turns * HalfPi)) return turns;
    return std::nullopt;
}

bool IsCrosswise(double angle)
{
    return QuarterTurnsOf(angle - Kelvra::TwoPi * std::floor(angle / Kelvra::TwoPi)).value_or(0) % 2 == 1;
}

/// The picking frame is turned by an eighth, so that each quadrant lies evenly about one orientation.
double AngleOfQuadrant(const BasicPoint& local)
{
    if (local.x > 0.0) return local.y > 0.0 ? HalfPi : 0.0;
    return local.y > 0.0 ? Pi : 3.0 * HalfPi;
}

Vector3 GetViewVector()
{
    return Kelvra::ToVector(HostApi::Services().GetCamera().GetViewVector());
}

}  // namespace

/// Follows the camera at each cursor move of one pick.
class DirectionSelector::CameraObserver : public Kelvra::IObserver1<UserInteractor> {
public:
    CameraObserver(DirectionSelector& selector, UserInteractor& interactor)
        : selector(selector), interactor(interactor)
    {
        interactor.Attach(this);
    }
    CameraObserver(const CameraObserver&) = delete;
    CameraObserver& operator=(const CameraObserver&) = delete;
    ~CameraObserver() override { interactor.Detach(this); }

    void Update(const UserInteractor&) override { selector.FollowCamera(); }

private:
    DirectionSelector& selector;
    UserInteractor& interactor;
};

/// Ends the selector's own pick when the user finishes the route.
class DirectionSelector::RoutingObserver : public Routing::RoutingDataObserver {
public:
    explicit RoutingObserver(UserInteractor& interactor) : interactor(interactor)
    {
        Routing::CurrentRoutingData::Instance().Attach(this);
    }
    RoutingObserver(const RoutingObserver&) = delete;
    RoutingObserver& operator=(const RoutingObserver&) = delete;
    ~RoutingObserver() override { Routing::CurrentRoutingData::Instance().Detach(this); }

    void Update(const Routing::CurrentRoutingData&, const Routing::RoutingFieldMask& changed) override
    {
        if (changed.Test(Routing::CurrentRoutingDataFields::FinishRouting))
            interactor.CancelInput(InputResult::Finished);
    }

private:
    UserInteractor& interactor;
};

DirectionSelector::DirectionSelector(const BranchChoice& choice)
    : origin(choice.origin), axis(choice.axis), width(choice.width), height(choice.height)
{
    if (choice.allowedAngles.size() < 2 || !QuarterTurnsOf(choice.currentAngle)) return;

    state = State::Active;
    const double baseAngle =
        QuarterTurnsOf(choice.allowedAngles.front()) ? 0.0 : choice.allowedAngles.front();
    for (const double angle : choice.allowedAngles) relativeAngles.push_back(angle - baseAngle);

    const double roll = baseAngle + choice.currentAngle;
    const Transformation branchFrame =
        Transformation::RotationX(roll).Compose(Transformation::FromAxes({}, axis, choice.reference));
    atZero = branchFrame.VectorToGlobal(Kelvra::UnitY);
    atQuarterTurn = branchFrame.VectorToGlobal(Kelvra::UnitZ);
    if (IsCrosswise(roll)) std::swap(width, height);

    if (Is3DDatabase())
        LayFramesIn3D();
    else
        LayFramesInPlan(choice);
    savedDirectionLines = HostApi::Services().GetDirectionLines();
}

DirectionSelector::~DirectionSelector()
{
    if (state != State::Inactive) HostApi::Services().SetDirectionLines(savedDirectionLines);
    if (holdsPlane) ClearHostInputPlane();
}

void DirectionSelector::LayFramesIn3D()
{
    const Transformation frame = Transformation::FromAxes(origin, atZero, atQuarterTurn);
    SetFrames(frame, frame);
    if (TrySetPlane()) return;

    state = State::WrongCamera;
    refusedViewVector = GetViewVector();
}

/// The plan cannot show a branch that points up or down, so the two orientations across the axis that are not
/// level are picked along it: the first of them by angle behind, against the axis, and the other ahead. With
/// `pickByLean` the two off a sloped axis are picked on the side to which each leans instead.
void DirectionSelector::LayFramesInPlan(const BranchChoice& choice)
{
    const bool levelAxis = IsZeroWithin(axis.z);
    const bool shiftByHeight = levelAxis && atQuarterTurn.IsZeroInPlan();
    const BasicPoint centre = choice.shift ? origin + axis * (shiftByHeight ? height : width) : origin;
    const auto inPlan = [](const Vector3& direction) { return direction.InPlan().Normalized(); };

    if (!Kelvra::IsLessWithin(std::abs(axis.z), SteepAxis)) {
        SetFrames(Transformation::FromAxes(centre, inPlan(atZero), inPlan(atQuarterTurn)),
                  Transformation::FromAxes(centre, atZero, atQuarterTurn));
        return;
    }

    // Off a sloped axis one of the two leans ahead, and which one turns on how the reference lies about the
    // axis, not on the way the axis slopes. Picked by angle alone, a bend off a sloped port whose width
    // points right, seen up the slope, would turn back from where the user pointed.
    const Vector3 backwards = -inPlan(axis);
    const auto sideOf = [&](const Vector3& orientation) {
        const bool leansAhead = !levelAxis && orientation.Dot(backwards) < 0.0;
        return choice.pickByLean && leansAhead ? -backwards : backwards;
    };
    const bool startsSideways = levelAxis ? !atZero.IsZeroInPlan() : IsZeroWithin(atZero.z);
    const Transformation frame = startsSideways
                                     ? Transformation::FromAxes(centre, inPlan(atZero), sideOf(atQuarterTurn))
                                     : Transformation::FromAxes(centre, sideOf(atZero), atQuarterTurn);
    SetFrames(frame, frame);
}

void DirectionSelector::SetFrames(const Transformation& placement, const Transformation& drawing)
{
    pickingFrame = Transformation::RotationZ(Pi / 4.0).Compose(placement);
    drawingFrame = drawing;
}

bool DirectionSelector::TrySetPlane()
{
    holdsPlane = SetHostInputPlane(origin, axis);
    return holdsPlane;
}

void DirectionSelector::FollowCamera()
{
    if (state != State::WrongCamera) return;

    UI::StatusBarPrompt prompt(UI::PromptMode::DirectionSelector);
    prompt.SetPrompt(UI::DirectionPrompt::WrongCameraState);
    prompt.SetDetail({});
    prompt.UpdateMessage();
    HostApi::Services().SetInputHint(InputHint::TurnCamera);
    if (GetViewVector().IsCodirectional(refusedViewVector) || !TrySetPlane()) return;

    state = State::Active;
    prompt.ClearStatusText();
    HostApi::Services().SetInputHint(InputHint::ChooseOrientation);
}

template <class Ask>
InputResult DirectionSelector::AskUntilCameraIsUsable(UserInteractor& interactor, Ask ask)
{
    const CameraObserver cameraObserver(*this, interactor);
    interactor.SetHint(state == State::WrongCamera ? InputHint::TurnCamera : InputHint::ChooseOrientation);

    InputResult result = ask();
    while (state == State::WrongCamera && result != InputResult::Cancelled && result != InputResult::StepBack)
        result = ask();
    return result;
}

ErrorCode DirectionSelector::Pick(std::size_t& index, InputResult* inputResult)
{
    if (state == State::Inactive) return ErrBadData;

    UserInteractor interactor(*this);
    const RoutingObserver routingObserver(interactor);
    UI::StatusBarPrompt prompt(UI::PromptMode::DirectionSelector);
    prompt.SetPrompt(UI::DirectionPrompt::ClickOrientation);

    const InputResult result = AskUntilCameraIsUsable(interactor, [&] {
        BasicPoint point = origin;
        return interactor.GetPoint(point, prompt.GetPromptText());
    });
    if (inputResult) *inputResult = result;

    if (result == InputResult::Cancelled) return ErrStopWalk;
    if (result != InputResult::Accepted && result != InputResult::Finished) return ErrBadData;
    index = currentIndex;
    return NoError;
}

std::optional<InputResult> DirectionSelector::PickWithInteractor(std::size_t& index,
                                                                 UserInteractor& interactor)
{
    if (state == State::Inactive) return std::nullopt;

    const InputResult result = AskUntilCameraIsUsable(interactor, [&] {
        BasicPoint start = origin;
        BasicPoint end = origin;
        return interactor.GetLine(start, end, {});
    });
    if (result == InputResult::Accepted) index = currentIndex;
    return result;
}

void DirectionSelector::Draw(const BasicPoint& /*start*/, const BasicPoint& current)
{
    if (state == State::WrongCamera) return;

    const double pointedAt = AngleOfQuadrant(pickingFrame.ToLocal(current));
    const auto allowed =
        std::ranges::find_if(relativeAngles, [&](double angle) { return IsEqualWithin(angle, pointedAt); });
    if (allowed != relativeAngles.end())
        currentIndex = static_cast<std::size_t>(allowed - relativeAngles.begin());
    DrawOrientation();
}

double DirectionSelector::GetCurrentAngle() const
{
    return relativeAngles.empty() ? 0.0 : relativeAngles[currentIndex];
}

Vector3 DirectionSelector::GetCurrentDirection() const
{
    const std::array directions{atZero, atQuarterTurn, -atZero, -atQuarterTurn};
    const std::optional<int> turns = QuarterTurnsOf(GetCurrentAngle());
    return turns ? directions.at(*turns) : Vector3{};
}

/// The section of the branch, with the plan symbol of a rise or a drop, or else with an arrow tip.
void DirectionSelector::DrawOrientation() const
{
    // In half-sizes of the outline, from its centre.
    constexpr double RiseStrokeEnd = 0.75;
    constexpr double ArrowTip = 2.0;

    double a = OutlineScale * width / 2.0;
    double b = OutlineScale * height / 2.0;
    if (IsCrosswise(GetCurrentAngle())) std::swap(a, b);

    FeedbackDrawer& drawer = GetFeedbackDrawer();
    const Transformation frame = Transformation::RotationZ(GetCurrentAngle()).Compose(drawingFrame);
    const auto line = [&](const BasicPoint& from, const BasicPoint& to) {
        DrawLine(drawer, frame.ToGlobal(from), frame.ToGlobal(to));
    };

    const std::array<BasicPoint, 4> corners{{{-a, b}, {a, b}, {a, -b}, {-a, -b}}};
    for (std::size_t i = 0; i < corners.size(); ++i) line(corners[i], corners[(i + 1) % corners.size()]);

    const double rise = IsFloorPlanDatabase() ? GetCurrentDirection().z : 0.0;
    if (Kelvra::IsPositiveWithin(rise)) {
        line(corners[1], corners[3]);
        line(corners[0], {RiseStrokeEnd * a, RiseStrokeEnd * b});
    } else if (Kelvra::IsNegativeWithin(rise)) {
        line(corners[0], corners[2]);
        line(corners[1], corners[3]);
    } else {
        line(corners[1], {ArrowTip * a, 0.0});
        line(corners[2], {ArrowTip * a, 0.0});
    }
}

}  // namespace Utility
