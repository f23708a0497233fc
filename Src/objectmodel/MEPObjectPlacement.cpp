// Sizing an MEP element and fitting it to a port of another.

#include "objectmodel/MEPObject.h"

#include "geometry/Matrix3x3.h"
#include "objectmodel/TrialCopy.h"
#include "utility/elements/Editability.h"
#include "utility/placement/Candidates.h"

#include <algorithm>

namespace ObjectModel {

using Kelvra::BasicPoint;
using Kelvra::Matrix3x3;
using Kelvra::Vector3;
using Topology::ConstPortRef;
using Topology::PortRef;

namespace {

// A half turn leaves width and height in place, so only these two angles swap them. The roll is
// expected between 0 and a full turn: -90 degrees would not be recognised as 270.
bool IsQuarterTurn(double roll)
{
    return Kelvra::IsEqualWithin(roll, Kelvra::HalfPi) || Kelvra::IsEqualWithin(roll, 3.0 * Kelvra::HalfPi);
}

Matrix3x3 FrameOf(const Topology::PortAxes& axes)
{
    return Matrix3x3::FromAxisPair(axes.direction, axes.widthDirection);
}

/// A port without a size lends none, and an element that took it everywhere would shrink to a point on it.
/// A transition keeps its far size, and so still fits.
bool IsCollapsedOnto(const MEPObject& object, const ConstPortRef& target)
{
    const auto hasNoSize = [](const ConstPortRef& port) { return port->GetSize().IsEmpty(); };
    return hasNoSize(target) && std::ranges::all_of(object.GetConstPorts(), hasNoSize);
}

}  // namespace

void MEPObject::SetWidth(double) {}

void MEPObject::SetHeight(double) {}

// With this empty body FitToPort goes on with the sizes that the ports already have.
void MEPObject::MatchSizeToPort(const PortRef&, const ConstPortRef&, bool) {}

// Returns false for an element that cannot be edited, for a size that did not hold, or if a
// profiled port ends up tilted. In the last two cases the new sizes stay in place, so the caller
// has to undo them if needed.
bool MEPObject::ResizePorts(const Topology::PortSize& size, const std::vector<PortRef>& ports)
{
    if (!Utility::IsElementEditable(Self())) return false;

    const BasicPoint anchor = GetReferencePoint();
    SetProgramFlag();
    for (const PortRef& port : ports) {
        if (HasPort(port)) port->SetSize(size);
    }
    Regenerate();
    // Sizes are read back after regenerating, since that is when the element settles. A listed
    // port of another object was skipped above, so it fails this test unless it already has the
    // size.
    if (std::ranges::any_of(ports, [&](const PortRef& port) { return port && port->GetSize() != size; }))
        return false;

    // Resizing may shift the reference point. If it went from x = 2.0 to 2.3, the location moves
    // back by 0.3, so the point stays where it was.
    const Vector3 drift = GetReferencePoint() - anchor;
    if (!drift.IsNotLongerThan(Kelvra::Tolerance)) {
        SetProgramFlag();
        SetLocation(GetLocation() - drift);
        Regenerate();
    }
    return HasNoVerticalProfiledPort();
}

void MEPObject::AlignPortTo(const ConstPortRef& ownPort, const BasicPoint& position, const Vector3& direction,
                            const Vector3& widthDirection, AxisSnap snap)
{
    if (!ownPort) return;
    ResetOrientation();  // from here on, local directions are project directions

    // Undoing the port's present frame and then applying the wanted one gives the rotation that
    // leads from one to the other.
    const Matrix3x3 turn =
        FrameOf(ownPort->GetDirections()).Invert() * Matrix3x3::FromAxisPair(direction, widthDirection);
    const auto [axes, origin] = GetPositionFrame();
    // The part turns about its frame origin, so the port's new place follows from its distance to
    // that origin. With the origin at zero, a port at (1, 0, 0) turned from +x to +y lands at (0,
    // 1, 0); to put it at (5, 5, 0), the location must be (5, 4, 0).
    const BasicPoint turnedPort = origin + (ownPort->GetLocalPosition() - origin).MultiplyMatrix(turn);

    const BasicPoint location = position - turnedPort.AsVector();
    SetPositionAxes({axes.first.MultiplyMatrix(turn), axes.second.MultiplyMatrix(turn)}, snap);
    SetLocation(location);
}

// The roll turns the target's frame about the target's own direction. Both axes are then negated
// so that the ports face each other; negating the pair leaves their cross product, the third axis,
// unchanged.
void MEPObject::PlaceAtPort(const ConstPortRef& ownPort, const ConstPortRef& target, double roll,
                            AxisSnap snap)
{
    if (!target) return;
    const auto [direction, widthDirection] =
        (Matrix3x3::RotationX(roll) * FrameOf(target->GetDirections())).GetAxisPair();
    AlignPortTo(ownPort, target->GetPosition(), -direction, -widthDirection, snap);
}

// Sizes are settled and regenerated before placing, because the placement relies on where the port
// then sits. When it returns false the object may already have been resized, so try it on a copy
// if the original must survive.
bool MEPObject::FitToPort(const PortRef& ownPort, const ConstPortRef& target, double roll, AxisSnap snap)
{
    if (!ownPort || !target) return false;

    // Ports joined a quarter turn apart see each other's width as height.
    const bool swapSizes = Topology::IsProfiled(target->GetShape()) && IsQuarterTurn(roll);
    SetProgramFlag();
    MatchSizeToPort(ownPort, target, swapSizes);
    Regenerate();
    if (IsCollapsedOnto(*this, target)) return false;
    if (!ownPort->CheckCompatibility(target, {.swapSizes = swapSizes})) return false;

    PlaceAtPort(ownPort, target, roll, snap);
    Regenerate();
    SetReferenceZFromPorts();
    return true;
}

bool MEPObject::HasNoVerticalProfiledPort() const
{
    return std::ranges::none_of(GetConstPorts(), [](const ConstPortRef& port) {
        return Topology::IsProfiled(port->GetShape()) && port->IsTilted();
    });
}

// Works through a copy, which also takes over the target's system and insulation. The system is
// set without regenerating at that point.
PortCandidates MEPObject::PlaceToPort(const PortRef& ownPort, const ConstPortRef& target)
{
    return PlaceOneCopy(*this, ownPort, target, [&](MEPObject& copy, Topology::Port&) {
        copy.SetMEPSystem(target->GetSystemIndex(), /*regenerate=*/false);
        copy.CopyInsulationFrom(target->GetOwner());
    });
}

// An empty result means that there is no place to insert, and InsertIntoSegment accordingly
// reports NoError without touching the segment.
InsertionCandidates MEPObject::CollectInsertionCandidates(const Ledra::Ref<RigidSegment>&, const BasicPoint&,
                                                          const std::optional<BasicPoint>&)
{
    return {};
}

ErrorCode MEPObject::InsertIntoSegment(const Ledra::Ref<RigidSegment>&)
{
    return NoError;
}

std::vector<double> MEPObject::GetAllowedRollAngles(const Topology::PortAxes&, double,
                                                    const std::vector<double>&) const
{
    return {};
}

bool MEPObject::AcceptsPlacementOffset() const
{
    return true;
}

bool MEPObject::AllowsReversedPlacement() const
{
    return false;
}

// Leaves the side and the optional input result as the caller set them.
ErrorCode MEPObject::ChooseBranchSide(bool&, const BasicPoint&, std::optional<InputResult>*)
{
    return NoError;
}

}  // namespace ObjectModel
