/*
 * Decides for one fitting at a time whether it follows an offset, and records its transform in the
 * token. The walk's depth selects the rule: the picked element sets the move, and fittings further
 * on derive theirs from the neighbour through which they were reached. That neighbour's transform
 * therefore has to be in the token first. A fitting that stays put answers ErrStopWalk.
 */
#include "objectmodel/OffsetFollowing.h"

#include "editing/offset/OffsetTokens.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/network/UnitManager.h"

#include <algorithm>
#include <optional>

namespace ObjectModel {

using Editing::OffsetPrepareToken;
using Editing::UnitManager;
using Kelvra::Matrix3x3;
using Kelvra::Vector3;
using Topology::ConstPortRef;

namespace {

// A sloping direction such as (1, 0, 1) fails both tests.
bool IsVerticalOrLevel(const Vector3& direction)
{
    return direction.IsParallel(Kelvra::UnitZ) || direction.IsPerpendicular(Kelvra::UnitZ);
}

/// Nothing when the branches are not all parallel.
std::optional<Vector3> GetCommonBranchDirection(const std::vector<ConstPortRef>& branches)
{
    // The list must not be empty; FollowInLine checks that before it asks about branches.
    const Vector3 first = branches.front()->GetDirection();
    const bool shared = !first.IsNotLongerThan(Kelvra::Tolerance) &&
                        std::ranges::all_of(branches, [&](const ConstPortRef& branch) {
                            return branch->GetDirection().IsParallel(first);
                        });
    return shared ? std::optional(first) : std::nullopt;
}

/// Reshapes the neighbour's move so that the connected branches only change in length. Nothing when the
/// fitting has to stay.
std::optional<Matrix3x3> FollowWithBranches(const Matrix3x3& move, const Vector3& entryDirection,
                                            const std::vector<ConstPortRef>& branches, bool hasThroughPort,
                                            const Kelvra::Plane& plane)
{
    const bool entryInPlane = plane.IsParallelTo(entryDirection);
    const std::optional<Vector3> branch = GetCommonBranchDirection(branches);
    // Reshaping needs an entry and a shared branch direction that both lie in the offset plane and
    // differ. With a horizontal plane and an entry along X, branches along Y qualify, while
    // branches along Z fall through to the tests below.
    if (entryInPlane && branch && plane.IsParallelTo(*branch) && !branch->IsParallel(entryDirection))
        return Matrix3x3::ObliqueProjection(*branch, entryDirection) * move;
    if (!hasThroughPort) return std::nullopt;

    const auto inPlane = [&](const ConstPortRef& port) { return plane.IsParallelTo(port->GetDirection()); };
    // Branches that point different ways in the plane can't all adapt by length alone, so two of
    // them hold the fitting in place. In a horizontal plane, branches along X and Y pin it; with
    // one along Y and one along Z the count is 1, and it takes the neighbour's move unchanged.
    const bool pinned = entryInPlane && !branch && std::ranges::count_if(branches, inPlane) >= 2;
    return pinned ? std::nullopt : std::optional(move);
}

ErrorCode MoveUnit(const ConstMEPObjectRef& fitting, Matrix3x3 move, OffsetPrepareToken& token)
{
    token.SetMoveTransform(fitting, move);
    // The take-offs get the very same transform, so they keep their place relative to the fitting.
    for (const auto& takeOff : UnitManager(fitting).GetTakeOffs()) token.SetMoveTransform(takeOff, move);
    return NoError;
}

ErrorCode FollowInLine(const ConstMEPObjectRef& fitting, OffsetPrepareToken& token)
{
    const ConstPortRef entry = token.GetEntryPort();
    const UnitManager unit(fitting, entry);
    const ConstPortRef external = unit.GetExternalPort(entry);
    const Vector3 direction = external->GetDirection();
    if (!CanFollowInLine(token, direction)) return ErrStopWalk;

    // The starting point is the move of the object on the other side of the unit's external port.
    // Only connected branches can reshape it or cancel it.
    std::optional<Matrix3x3> move = token.GetMoveTransform(external->GetConnectedOwnerConst());
    if (const auto branches = unit.GetConnectedBranchPorts(); !branches.empty()) {
        move = FollowWithBranches(*move, direction, branches, unit.HasThroughPort(), token.GetOffsetPlane());
    } else if (const auto transition = Transition::CastFrom(fitting)) {
        const ConstPortRef smallerEnd = transition->GetSmallerEndPort();
        if (!smallerEnd) return ErrBadData;
        // The mark matters later: when moves are reconciled, CarryChain hands a changed move on
        // only through objects that are marked as carried.
        if (smallerEnd == entry) token.MarkCarried(fitting);
    }
    return move ? MoveUnit(fitting, *move, token) : ErrStopWalk;
}

/// Beyond a turn, only a transition whose larger end sits directly on a fitting moves with that fitting.
ErrorCode FollowBeyondTurn(const ConstMEPObjectRef& fitting, OffsetPrepareToken& token)
{
    const auto transition = Transition::CastFrom(fitting);
    if (!transition) return ErrStopWalk;
    const ConstPortRef smallerEnd = transition->GetSmallerEndPort();
    if (!smallerEnd) return ErrBadData;

    const ConstPortRef entry = token.GetEntryPort();
    const ConstMEPObjectRef previous = entry->GetConnectedOwnerConst();
    // Each of these three conditions alone is enough to keep the transition where it is.
    if (!token.GetOffsetPlane().IsParallelTo(entry->GetDirection()) || RigidSegment::CastFrom(previous) ||
        smallerEnd == entry)
        return ErrStopWalk;
    return MoveUnit(fitting, token.GetMoveTransform(previous), token);
}

}  // namespace

Matrix3x3 GetPickedElementMove(const OffsetPrepareToken& token)
{
    const std::optional<Vector3>& slide = token.GetCurrentOffset();
    return slide ? Matrix3x3::ObliqueProjection(*slide, slide->Cross(token.GetDirection()))
                 : Matrix3x3::Identity();
}

bool CanFollowInLine(const OffsetPrepareToken& token, const Vector3& direction)
{
    // A sloping offset rules out following altogether. The slope of the run counts only when the
    // object the walk started from is not a rigid segment.
    return IsVerticalOrLevel(token.GetDirection()) &&
           (RigidSegment::CastFrom(token.GetCurrent()) || IsVerticalOrLevel(direction));
}

ErrorCode PrepareOffsetOfFitting(const ConstMEPObjectRef& fitting, OffsetPrepareToken& token)
{
    // Depth 0 is the picked element itself. From depth 3 on, no fitting moves by these rules.
    switch (token.GetDepth()) {
    case 0: return MoveUnit(fitting, GetPickedElementMove(token), token);
    case 1: return FollowInLine(fitting, token);
    case 2: return FollowBeyondTurn(fitting, token);
    default: return ErrStopWalk;
    }
}

}  // namespace ObjectModel
