#include "objectmodel/segments/RigidSegment.h"

#include "editing/offset/OffsetTokens.h"
#include "objectmodel/OffsetFollowing.h"
#include "objectmodel/fittings/TakeOff.h"
#include "utility/network/UnitManager.h"

#include <algorithm>
#include <map>

namespace ObjectModel {

using namespace Kelvra;
using Editing::OffsetDomainToken;
using Editing::OffsetPrepareToken;
using Editing::UnitManager;
using Math::IntervalBound;
using Topology::ConstPortRef;

namespace {

/// Decides how a rigid segment and its take-offs follow an offset. The segment stays unless a rule moves it.
class SegmentMove {
public:
    SegmentMove(const Ledra::ConstRef<RigidSegment>& segment, OffsetPrepareToken& token)
        : segment(segment),
          token(token),
          entry(token.GetEntryPort()),
          unit(segment, token.GetDepth() == 0 ? segment->GetConstPort(0) : entry),
          external(unit.GetExternalPort(entry)),
          previous(external ? external->GetConnectedOwnerConst() : nullptr),
          plane(token.GetOffsetPlane()),
          axis(segment->GetConstPort(0)->GetDirection())
    {
    }

    /// False when the walk ends at the segment.
    bool Decide()
    {
        // Coming in through a take-off is one more change of direction.
        const bool throughTakeOff = external != entry;
        const int turns = throughTakeOff ? token.GetDepth() + 1 : token.GetDepth();
        if (turns <= 1) return FollowInLine();
        if (turns == 2) return throughTakeOff ? CarrySlidingTakeOff() : StayAndStretch();
        return false;
    }

    void Record() const
    {
        token.SetMoveTransform(segment, move);
        for (const auto& takeOff : unit.GetTakeOffs()) {
            const auto own = takeOffMoves.find(takeOff);
            token.SetMoveTransform(takeOff, own != takeOffMoves.end() ? own->second : move);
        }
    }

private:
    bool CanSlideAgainst(const Vector3& branch) const
    {
        return plane.IsParallelTo(axis) && plane.IsParallelTo(branch) && !branch.IsParallel(axis);
    }

    /// The segment is the picked one or in line with it. Its take-offs keep to the axes of their branches.
    bool FollowInLine()
    {
        const bool isPicked = token.GetDepth() == 0;
        if (!isPicked && !CanFollowInLine(token, axis)) return false;
        move = isPicked ? Matrix3x3::Identity() : token.GetMoveTransform(previous);
        if (!RigidSegment::CastFrom(previous)) token.MarkStretched(segment);

        for (const ConstPortRef& branch : unit.GetConnectedBranchPorts()) {
            const Vector3 direction = branch->GetDirection();
            if (TakeOff::CastFrom(branch->GetOwner()) && CanSlideAgainst(direction))
                takeOffMoves[branch->GetOwner()] = Matrix3x3::ObliqueProjection(direction, axis) * move;
        }
        return true;
    }

    /// The moved part is a branch of the segment. A segment that nothing else holds moves with it.
    bool CarrySlidingTakeOff()
    {
        const ConstMEPObjectRef takeOff = external->GetOwner();
        const Vector3 branch = external->GetDirection();
        if (takeOff == token.GetCurrent())
            takeOffMoves[takeOff] = token.GetMoveTransform(takeOff);
        else if (unit.GetConnectedExternalPorts().size() == 1)
            move = token.GetMoveTransform(previous);
        else if (CanSlideAgainst(branch))
            takeOffMoves[takeOff] =
                Matrix3x3::ObliqueProjection(axis, branch) * token.GetMoveTransform(previous);
        else
            return false;
        token.MarkStretched(segment);
        return true;
    }

    /// The segment lies beyond a turn, in a chain of segments that takes up the move by changing its length.
    bool StayAndStretch()
    {
        const ConstPortRef reference = token.GetReferencePort();
        const Vector3 pickedAxis =
            reference ? reference->GetDirection() : token.GetCurrentOffset().value_or(Vector3());
        if (!plane.IsParallelTo(pickedAxis) || !plane.IsParallelTo(axis)) return false;

        const ConstPortRef chainEnd = token.GetEndOfChainBehind(entry);
        if (!chainEnd || !token.IsMoved(chainEnd->GetConnectedOwnerConst())) return true;

        if (RigidSegment::CastFrom(previous) && IsPreviousHeldByBranch(chainEnd)) {
            token.MarkStretched(previous);
            return false;
        }
        const ConstPortRef exit = segment->GetConstOppositePort(entry);
        if (!exit || !RigidSegment::CastFrom(exit->GetConnectedOwnerConst())) token.MarkStretched(segment);
        return true;
    }

    /// Whether a connected take-off sits on the previous segment, clear of the end of the chain.
    bool IsPreviousHeldByBranch(const ConstPortRef& chainEnd) const
    {
        return std::ranges::any_of(UnitManager(previous).GetTakeOffs(), [&](const auto& takeOff) {
            if (!takeOff->GetConstFirstPort()->IsConnected() || takeOff == token.GetCurrent()) return false;
            const ConstPortRef seat = takeOff->GetConstSecondPort();
            const double distance =
                chainEnd->GetDirection().Dot(chainEnd->GetConnectionPoint() - seat->GetPosition());
            return !IsLessWithin(distance, seat->GetWidth() / 2.0);
        });
    }

    const Ledra::ConstRef<RigidSegment> segment;
    OffsetPrepareToken& token;
    const ConstPortRef entry;
    const UnitManager unit;
    const ConstPortRef external;
    const ConstMEPObjectRef previous;
    const Plane plane;
    const Vector3 axis;

    Matrix3x3 move;
    std::map<ConstMEPObjectRef, Matrix3x3> takeOffMoves;  // those that differ from the segment's
};

/// What a run that cannot vanish keeps when its connectors need no length, in metres.
constexpr double ShortestKeptRun = 0.01;

bool IsPortOwnerBlocked(const ConstPortRef& port)
{
    return port && UnitManager(port->GetOwner()).HasBlockedMember();
}

/// Adds the restrictions that keep the run of a stretched segment long enough, and its take-offs on it.
class RunRestrictions {
public:
    RunRestrictions(const Ledra::ConstRef<RigidSegment>& segment, OffsetDomainToken& token)
        : token(token), run(token.GetRunThrough(segment)), ends{MakeEnd(segment, 0), MakeEnd(segment, 1)}
    {
        const Vector3 span = ends[1].GetAnchor() - ends[0].GetAnchor();
        const bool hasLength = IsPositiveWithin(span.GetLength());
        length = hasLength ? span.GetLength() : 0.0;
        direction = hasLength ? span / length : ends[1].port->GetDirection();
    }

    bool HasOwnerlessNeighbour() const
    {
        return std::ranges::any_of(ends,
                                   [](const End& end) { return end.partner && !end.partner->GetOwner(); });
    }

    void RestrictLength() const
    {
        const Matrix3x3 stretch = ends[1].move - ends[0].move;
        const bool needsLength = IsPositiveWithin(run.minimumLength);
        if (CanVanish()) {
            Forbid(length, stretch, IntervalBound::MinusInfinity(), 0.0);
            if (needsLength) Forbid(length, stretch, {0.0}, run.minimumLength);
        } else {
            Forbid(length, stretch, IntervalBound::MinusInfinity(),
                   needsLength ? run.minimumLength : ShortestKeptRun);
        }
    }

    void RestrictTakeOffs() const
    {
        for (const ConstMEPObjectRef& takeOff : run.takeOffs) {
            const ConstPortRef branch = takeOff->GetConstPort(0)->GetConnectedPortConst();
            const bool isHeld = takeOff == token.GetCurrent() || (branch && !token.IsPortBlocked(branch));
            if (!isHeld || !token.IsMoved(takeOff)) continue;

            const ConstPortRef seat = takeOff->GetConstPort(1);
            const Matrix3x3& move = token.GetMoveTransform(takeOff);
            const double halfWidth = seat->GetWidth() / 2.0;
            KeepRoom(direction.Dot(seat->GetPosition() - ends[0].port->GetConnectionPoint()) - halfWidth,
                     move - ends[0].move);
            KeepRoom(direction.Dot(ends[1].port->GetConnectionPoint() - seat->GetPosition()) - halfWidth,
                     ends[1].move - move);
        }
    }

private:
    struct End {
        ConstPortRef port;
        ConstPortRef partner;
        Matrix3x3 move;

        BasicPoint GetAnchor() const { return (partner ? partner : port)->GetPosition(); }
    };

    End MakeEnd(const ConstMEPObjectRef& segment, int side) const
    {
        const ConstPortRef& port = run.endPorts[side];
        const ConstPortRef partner = port->GetConnectedPortConst();
        return {port, partner, GetPartnerTransform(segment, partner)};
    }

    /// An end that nothing holds moves with the segment.
    Matrix3x3 GetPartnerTransform(const ConstMEPObjectRef& segment, const ConstPortRef& partner) const
    {
        if (!partner || token.IsPortBlocked(partner) || IsFlexibleSegmentRef(partner->GetOwner()))
            return token.GetMoveTransform(segment);
        return token.IsMoved(partner->GetOwner()) ? token.GetMoveTransform(partner->GetOwner()) : Matrix3x3();
    }

    /// Whether the neighbours at the two ends could be joined directly.
    bool CanVanish() const
    {
        const ConstPortRef& first = ends[0].partner;
        const ConstPortRef& second = ends[1].partner;
        if (first && second && !second->CheckCompatibility(first, {.directions = true})) return false;
        return !IsPortOwnerBlocked(first) && !IsPortOwnerBlocked(second);
    }

    void KeepRoom(double room, const Matrix3x3& relativeMove) const
    {
        if (IsNonNegativeWithin(room)) Forbid(room, relativeMove, IntervalBound::MinusInfinity(), 0.0);
    }

    /// `distance` lies along the run, between two things that move against each other by `relativeMove`.
    void Forbid(double distance, const Matrix3x3& relativeMove, const IntervalBound& lower,
                double upper) const
    {
        const Vector3 rate = direction.MultiplyMatrix(relativeMove);
        if (IsPositiveWithin(rate.GetLength()))
            token.AddRestriction({token.GetLimits(), distance, rate, lower, {upper}});
    }

    OffsetDomainToken& token;
    const Editing::MovedRun& run;
    const std::array<End, 2> ends;
    double length = 0.0;
    Vector3 direction;
};

}  // namespace

ErrorCode RigidSegment::PrepareOffset(OffsetPrepareToken& token) const
{
    SegmentMove move(Self(), token);
    if (!move.Decide()) return ErrStopWalk;
    move.Record();
    return NoError;
}

ErrorCode RigidSegment::PrepareOffsetDomain(OffsetDomainToken& token) const
{
    if (!token.IsStretched(Self())) return NoError;

    const RunRestrictions restrictions(Self(), token);
    if (restrictions.HasOwnerlessNeighbour()) return ErrBadData;
    restrictions.RestrictLength();
    restrictions.RestrictTakeOffs();
    return NoError;
}

}  // namespace ObjectModel
