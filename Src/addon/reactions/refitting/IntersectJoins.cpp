// The two ways in which the intersect command joins its segments.

#include "addon/reactions/refitting/Intersect.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SectionFrame.h"

#include <algorithm>

namespace Editing {

using namespace Kelvra;

namespace {

bool ConnectIfCompatible(const PortRef& end, const PortRef& fittingPort)
{
    if (!end->CheckCompatibility(fittingPort, Topology::JoinedPortChecks)) return false;
    Utility::ConnectPorts(fittingPort, end);
    return true;
}

bool DoSidesLineUp(const ConstPortRef& a, const ConstPortRef& b)
{
    return Utility::SectionFrame(a, /*makeLevel=*/true).AreWidthVectorsCompatible({b, /*makeLevel=*/true});
}

}  // namespace

bool Intersect::JoinAtSegment(const PortRef& nearEnd, const PortRef& otherNearEnd)
{
    if (!UnitManager(nearEnd->GetOwner()).IsEditable()) return false;
    const PortRef joinPort = FindJoinPort(otherNearEnd);
    const PortRef cutEnd = joinPort ? ChooseCutEnd(nearEnd, FarEndOf(joinPort)) : nullptr;
    if (!cutEnd) return false;

    if (needsTransition && !(CreateTransition(nearEnd, joinPort) &&
                             HasRoomFor(joinPort, GetFittingsLength()) && DoSidesLineUp(joinPort, nearEnd)))
        return false;
    if (!KeepsAStraightBehindFittings(joinPort) || !KeepsFixedTakeOffsOf(joinPort)) return false;
    if (!ShortenSegment(cutEnd, DistanceToCorner(cutEnd) + GetLegLength())) return false;

    PlaceBendAtPort(cutEnd, FarEndOf(joinPort)->GetPosition());
    if (transition) PlaceTransitionAtPort(bend->GetPort(1), joinPort);
    Meet(joinPort, transition ? transition->GetPort(1) : bend->GetPort(1));
    return true;
}

/// The far end can be cut back to a corner on the segment, but not pulled through its near end to one beyond,
/// nor onto the near end itself, where nothing of the segment would be left and the bend would have no side.
PortRef Intersect::FindJoinPort(const PortRef& nearEnd) const
{
    if (!nearEnd->IsConnected()) return nearEnd;
    const PortRef farEnd = Ledra::ConstCast(FarEndOf(nearEnd));
    const bool cornerWithin =
        IsPointOnSegment(SegmentOf(nearEnd), corner) && !nearEnd->GetPosition().IsCoincident(corner);
    return !farEnd->IsConnected() && cornerWithin ? farEnd : nullptr;
}

PortRef Intersect::ChooseCutEnd(const PortRef& nearEnd, const ConstPortRef& otherFarEnd)
{
    const PortRef farEnd = Ledra::ConstCast(FarEndOf(nearEnd));
    if (!CreateBend(nearEnd, otherFarEnd, ComputeBendAngle(farEnd, otherFarEnd))) return nullptr;
    if (CanCutAt(nearEnd)) return nearEnd;
    if (farEnd->IsConnected()) return nullptr;

    bend->SetBendAngle(ComputeBendAngle(nearEnd, otherFarEnd));
    FitBendTo(farEnd, otherFarEnd->GetPosition());
    return CanCutAt(farEnd) ? farEnd : nullptr;
}

bool Intersect::CanCutAt(const ConstPortRef& end) const
{
    return !end->IsConnected() && IsGreaterWithin(DistanceToCorner(FarEndOf(end)), GetLegLength()) &&
           CanShortenSegment(end, DistanceToCorner(end) + GetLegLength());
}

bool Intersect::KeepsAStraightBehindFittings(const ConstPortRef& joinPort) const
{
    const SingleSegmentFilter filter(joinPort->GetOwner());
    const double minimum = PlumbManagerConst(SegmentOf(joinPort), &filter).GetStretchLimit();
    return HasRoomFor(FarEndOf(joinPort), GetFittingsLength() + minimum);
}

bool Intersect::KeepsFixedTakeOffsOf(const ConstPortRef& joinPort) const
{
    const Vector3 alongKeptPart = (FarEndOf(joinPort)->GetPosition() - corner).Normalized();
    const double cut = GetFittingsLength() - (joinPort->GetPosition() - corner).Dot(alongKeptPart);
    return !IsGreaterWithin(cut, 0.0) || HasNoFixedTakeOffWithin(joinPort, cut);
}

void Intersect::Meet(const PortRef& end, const PortRef& fittingPort)
{
    if (!ConnectIfCompatible(end, fittingPort)) CreatePlumb(end, fittingPort);
}

bool Intersect::JoinAtCorner(const PortRef& firstEnd, const PortRef& secondEnd)
{
    const double angle = ComputeBendAngle(firstEnd, secondEnd);
    const PortRef transitionSide =
        needsTransition ? ChooseTransitionSide(firstEnd, secondEnd, angle) : nullptr;
    const bool hasFittings =
        needsTransition ? transitionSide.ObjectExists() : CreateBend(firstEnd, secondEnd, angle);
    if (!hasFittings || !MakeRoomAndPlaceBend(firstEnd, secondEnd)) return false;

    if (transition) {
        PlaceTransitionAtPort(bend->GetPort(1), transitionSide);
        ConnectIfCompatible(transitionSide, transition->GetPort(1));
    }
    for (const PortRef& end : {firstEnd, secondEnd}) {
        if (const ConstPortRef target = FindPortToMeet(end)) CreatePlumb(end, target);
    }
    return true;
}

PortRef Intersect::ChooseTransitionSide(const PortRef& firstEnd, const PortRef& secondEnd, double angle)
{
    for (const auto& [side, other] : {std::pair(firstEnd, secondEnd), std::pair(secondEnd, firstEnd)}) {
        // A bend that would turn the sides of its end askew may still stand on the other end.
        if (!CreateBend(other, side, angle)) continue;
        if (!CreateTransition(other, side)) return nullptr;
        if (HasRoomFor(side, GetFittingsLength())) return DoSidesLineUp(side, other) ? side : nullptr;
        DeleteFittings();
    }
    return nullptr;
}

bool Intersect::MakeRoomAndPlaceBend(const PortRef& firstEnd, const PortRef& secondEnd)
{
    const PortRef carrier = ChooseBendCarrier(firstEnd, secondEnd);
    const double leg = GetLegLength();
    std::vector<PortRef> inTheWay{firstEnd, secondEnd};
    std::erase_if(inTheWay, [&](const PortRef& end) { return !IsNearerThan(end, leg); });
    const auto canGiveWay = [&](const PortRef& end) { return CanShortenSegment(end, leg); };
    const auto giveWay = [&](const PortRef& end) { return ShortenSegment(end, leg - DistanceToCorner(end)); };
    if (!std::ranges::all_of(inTheWay, canGiveWay) || !std::ranges::all_of(inTheWay, giveWay)) return false;

    if (!carrier) {
        PlaceBendAtCorner();
        for (const PortRef& end : {firstEnd, secondEnd}) {
            if (!ConnectIfCompatible(end, bend->GetPort(0))) ConnectIfCompatible(end, bend->GetPort(1));
        }
    } else {
        const PortRef& other = carrier == firstEnd ? secondEnd : firstEnd;
        PlaceBendAtPort(carrier, other->GetPosition());
        ConnectIfCompatible(other, bend->GetPort(1));
    }
    return true;
}

/// The bend was made for the first end, or, when the transition goes before the first end, for the second,
/// and the first then has room. When only the second end reaches into the bend, the bend is fitted to it
/// first: placed there, it takes that end's joint, and the ends must make the room that it then needs.
PortRef Intersect::ChooseBendCarrier(const PortRef& firstEnd, const PortRef& secondEnd)
{
    if (IsNearerThan(firstEnd, GetLegLength())) return firstEnd;
    if (!IsNearerThan(secondEnd, GetLegLength())) return nullptr;
    FitBendTo(secondEnd, firstEnd->GetPosition());
    return IsNearerThan(secondEnd, GetLegLength()) ? secondEnd : nullptr;
}

ConstPortRef Intersect::FindPortToMeet(const ConstPortRef& end) const
{
    if (end->IsConnected()) return nullptr;
    const ConstPortRef bendPort = GetNearerEndPort(bend, end->GetPosition());
    const ConstPortRef beyond = bendPort->GetConnectedPortConst();
    return beyond ? beyond->GetOwner()->GetConstOtherEndPort(beyond) : bendPort;
}

}  // namespace Editing
