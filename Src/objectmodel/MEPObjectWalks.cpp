// How an MEP object answers the tokens that walk the network.

#include "objectmodel/MEPObject.h"

#include "editing/offset/OffsetTokens.h"
#include "objectmodel/devices/FlowDevice.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/feedback/Outlines.h"
#include "utility/network/CollectToken.h"
#include "utility/network/UnitManager.h"

#include <set>

namespace ObjectModel {

using Editing::OffsetPrepareToken;
using Editing::UnitManager;
using Kelvra::Matrix3x3;
using Topology::ConstPortRef;
using Topology::Port;

namespace {

/// The walk's depth behind the first turn after the start object.
constexpr int DepthAfterFirstTurn = 2;

ConstMEPObjectRef NeighbourAt(const ConstPortRef& port)
{
    return port ? port->GetConnectedOwnerConst() : nullptr;
}

bool IsMoved(const OffsetPrepareToken& token, const ConstMEPObjectRef& object)
{
    return object && token.IsMoved(object);
}

/// Zero for an object that stays.
Matrix3x3 MoveOf(const OffsetPrepareToken& token, const ConstMEPObjectRef& object)
{
    return IsMoved(token, object) ? token.GetMoveTransform(object) : Matrix3x3();
}

ErrorCode StopAtUneditableUnit(OffsetPrepareToken& token, const UnitManager& unit, const MEPObject& reached)
{
    const ConstPortRef entry = token.GetEntryPort();
    if (!entry) return ErrBadData;

    if (unit.HasBlockedMember()) {
        const ConstMEPObjectRef neighbour = NeighbourAt(unit.GetExternalPort(entry));
        const bool wouldBeDragged = !IsFlexibleSegmentRef(neighbour) && !MoveOf(token, neighbour).IsZero();
        if (wouldBeDragged) return ErrBadData;
    }

    token.BlockPort(entry);
    const bool isSegmentEnd = Ledra::Is<RigidSegment>(reached.Self()) && !entry->IsSidePort();
    if (token.GetDepth() == DepthAfterFirstTurn && isSegmentEnd &&
        Ledra::Is<RigidSegment>(NeighbourAt(entry)))
        token.MarkStretched(NeighbourAt(entry));
    return ErrStopWalk;
}

/// A flexible segment absorbs the whole offset, so nothing behind it follows.
ErrorCode StopBehindFlexibleSegment(const OffsetPrepareToken& token, const UnitManager& unit)
{
    const ConstPortRef entry = token.GetEntryPort();
    const ConstPortRef external = unit.GetExternalPort(entry);
    if (!external) return NoError;
    if (external != entry) {
        if (!external->GetOwner()) return ErrBadData;
        if (external->GetOwner() == token.GetCurrent()) return NoError;
    }
    return IsFlexibleSegmentRef(NeighbourAt(external)) ? ErrStopWalk : NoError;
}

/// Whether the two sides of a connection part only along its own axis.
bool CanAbsorb(const OffsetPrepareToken& token, const Port& port, const Matrix3x3& difference)
{
    const Kelvra::Vector3 axis = port.GetDirection();
    return token.GetOffsetPlane().IsParallelTo(axis) &&
           axis.Cross(token.GetDirection()).MultiplyMatrix(difference).IsNotLongerThan(Kelvra::Tolerance);
}

/// Gives the move to the chain of carried objects behind the port, and answers the port at the chain's far
/// end; null when one of them has no way through.
ConstPortRef CarryChain(OffsetPrepareToken& token, ConstPortRef port, const Matrix3x3& move)
{
    std::set<ConstMEPObjectRef> passed;
    for (;;) {
        const ConstMEPObjectRef next = NeighbourAt(port);
        if (!next || !token.IsCarried(next) || !passed.insert(next).second) return port;

        const ConstPortRef entry = port->GetConnectedPortConst();
        token.SetMoveTransform(next, move);
        for (const auto& takeOff : UnitManager(next, entry).GetTakeOffs()) {
            if (token.IsCarried(takeOff)) token.SetMoveTransform(takeOff, move);
        }
        port = next->GetConstOppositePort(entry);
    }
}

/// Where no segment can stretch to close the gap at the port, the engine must know how the port moves.
void RecordGap(OffsetPrepareToken& token, const ConstPortRef& port, const Matrix3x3& move)
{
    if (!port || port->GetOwner() == token.GetCurrent()) return;
    if (!Ledra::Is<RigidSegment>(port->GetOwner()) && !Ledra::Is<RigidSegment>(NeighbourAt(port)))
        token.AddPortTransform(port, move);
}

/// The unit reached later yields to its neighbour, unless it holds the start object.
ErrorCode WithdrawDecisions(OffsetPrepareToken& token, const UnitManager& unit)
{
    for (const ConstMEPObjectRef& member : unit.GetMembers()) {
        if (member == token.GetCurrent()) return ErrBadData;
        token.UnmarkMoved(member);
        if (Ledra::Is<RigidSegment>(member)) token.UnmarkStretched(member);
    }
    return ErrStopWalk;
}

/// Squares the unit's decision with that of the object from which the walk came.
ErrorCode Reconcile(OffsetPrepareToken& token, const UnitManager& unit, ErrorCode decision)
{
    ConstPortRef port = unit.GetExternalPort(token.GetEntryPort());
    const ConstMEPObjectRef member = Port::GetOwnerOf(port);
    const ConstMEPObjectRef neighbour = NeighbourAt(port);
    const bool isMoved = IsMoved(token, member);
    const ErrorCode answer = isMoved ? decision : ErrStopWalk;

    const Matrix3x3 move = MoveOf(token, member);
    const Matrix3x3 difference = move - MoveOf(token, neighbour);
    if (!IsMoved(token, neighbour) || difference.IsZero()) return answer;

    if (!CanAbsorb(token, *port, difference)) {
        token.BlockPort(port);
        return decision == ErrStopWalk ? ErrStopWalk : WithdrawDecisions(token, unit);
    }
    if (!isMoved || !token.IsCarried(unit.GetMainObject())) port = CarryChain(token, port, move);
    RecordGap(token, port, move);
    return answer;
}

}  // namespace

ErrorCode MEPObject::ApplyCollectToken(const Editing::CollectToken& token) const
{
    // The class record answers as a cast would, without comparing type names at every level.
    const bool isEquipment = GetClassInfo().IsCompatibleWith(FlowEquipment::GetStaticClassInfo());
    return token.StopsAtEquipment() && isEquipment ? ErrStopWalk : NoError;
}

ErrorCode MEPObject::ApplyOffsetPrepareToken(OffsetPrepareToken& token) const
{
    const ConstMEPObjectRef self = Self();
    const UnitManager unit(self);
    if (!unit.IsConsistent({.compatibility = true})) return ErrBadData;

    if (token.IsVisited(self) && token.IsMoved(self)) return ErrStopWalk;
    if (!token.IsVisited(self) && !token.IsAffected(self)) token.AddAffectedObjects(unit.GetMembers());
    if (!unit.IsEditable()) return StopAtUneditableUnit(token, unit, *this);
    if (unit.GetMainObject() != self) return PrepareOffset(token);

    if (const ErrorCode stop = StopBehindFlexibleSegment(token, unit)) return stop;
    const ErrorCode decision = PrepareOffset(token);
    const bool hasFailed = decision != NoError && decision != ErrStopWalk;
    return hasFailed || token.GetDepth() == 0 ? decision : Reconcile(token, unit, decision);
}

ErrorCode MEPObject::PrepareOffset(OffsetPrepareToken& token) const
{
    return token.GetDepth() == 0 ? ErrBadData : ErrStopWalk;
}

ErrorCode MEPObject::ApplyOffsetDomainToken(Editing::OffsetDomainToken& token) const
{
    return PrepareOffsetDomain(token);
}

ErrorCode MEPObject::PrepareOffsetDomain(Editing::OffsetDomainToken&) const
{
    return NoError;
}

ErrorCode MEPObject::ApplyOffsetFeedbackToken(const Editing::OffsetFeedbackToken& token) const
{
    if (!token.IsAffected(Self()) || token.IsMoved(Self())) DrawFeedback();
    return NoError;
}

void MEPObject::DrawFeedback() const
{
    const std::optional<VM::Box3> box = GetBoundingBox3D();
    if (!box) return;
    if (box->zMin < box->zMax)
        Utility::DrawBoundingBox(*box);
    else
        Utility::DrawBoundingRectangle({box->xMin, box->yMin, box->xMax, box->yMax}, box->zMin);
}

}  // namespace ObjectModel
