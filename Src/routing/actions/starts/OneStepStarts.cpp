/*
 * Joins a start port to an unconnected port at the clicked point in a single step. Prepare must
 * come first: it finds the target and asks LeadsTo whether this variant accepts the target's
 * owner. Perform then lets Build create the pieces and shows the error if there is one. The pieces
 * gather in createdChain, which grows from the start port towards resultPort.
 */
#include "routing/actions/starts/OneStepStarts.h"

#include "objectmodel/fittings/Bend.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/actions/ends/PostRoutingForRigidsAction.h"
#include "routing/assembly/ExtrudeOnPath.h"
#include "routing/assembly/RouteGeometry.h"
#include "utility/input/SnapQueries.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/BendTurnGeometry.h"
#include "utility/ports/PortOperations.h"

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using ObjectModel::RigidSegment;
using Topology::ConstPortRef;
using Topology::PortRef;
using Utility::ConnectionError;
using Utility::ConnectionMessage;
using Utility::IsPortInLineWithPoint;

namespace {

/// How often two bends are aimed at each other's corner, each of which moves with its bend's angle.
constexpr int AimingPasses = 8;

/// Exchanges the places of the bend's two ports.
void TurnEndForEnd(const BendRef& bend)
{
    // Port 1 faces out of the bend, so its reversed direction leads in. The old place of port 0
    // gives the side to turn to, and all of this is read before the bend moves.
    const BasicPoint start = bend->GetPort(1)->GetPosition();
    const Vector3 axis = -bend->GetPort(1)->GetDirection();
    PlaceElement(bend, {start, axis, GetDirectionInPlane(start, axis, bend->GetPort(0)->GetPosition())});
}

}  // namespace

OneStepBase::OneStepBase(const PortRef& from, const Utility::RouteSubtypeTable& table)
    : routingData(CurrentRoutingData::Instance()), subtypeTable(table), startPort(from)
{
}

bool OneStepBase::Prepare(const BasicPoint& point)
{
    clickPoint = point;
    resultPort = Utility::FindPortNearPoint(point, Utility::PortChoice::UnconnectedOnly);
    const ObjectModel::MEPObjectRef owner = Topology::Port::GetOwnerOf(resultPort);
    prepared = owner && LeadsTo(owner);
    return prepared;
}

bool OneStepBase::Perform()
{
    // Without a successful Prepare this returns false and shows no message.
    if (!prepared) return false;
    const ConnectionError error = Build();
    if (!error.IsSet()) return true;
    error.Show();
    return false;
}

double OneStepBase::AimBend(const BendRef& bend, const ConstPortRef& port, const BasicPoint& point)
{
    const BasicPoint position = port->GetPosition();
    const Vector3 axis = port->GetDirection();
    const double angle =
        Utility::BendTurnGeometry(position, axis, point, bend->GetPort(0)).ComputeTurnAngle();
    // A point straight ahead gives no side to turn to, so the bend keeps the one it has. The zero
    // angle is returned, and callers take it to mean that there is no usable bend.
    const Vector3 turn = Kelvra::IsZeroWithin(angle) ? bend->GetPositionAxes().second
                                                     : GetDirectionInPlane(position, axis, point);
    bend->SetBendAngle(angle);
    PlaceElement(bend, {position, axis, turn});
    return angle;
}

void OneStepBase::ExtendChainTo(const BasicPoint& end)
{
    // An empty chain is extended from the start port, any other from its open end, and the new
    // straight takes its parameters from that port.
    const PortRef from = createdChain.IsEmpty() ? startPort : createdChain.ports.second;
    const Utility::RigidSegmentParams params = MakeSegmentParamsForPort(routingData, from);
    createdChain.Append(OwnedRun(Utility::GetRunEndPorts(ExtrudeOnPath(from->GetPosition(), end, params))));
}

bool OneStepPreRoutingOnConnector::LeadsTo(const ObjectModel::ConstMEPObjectRef& owner) const
{
    return !Ledra::Is<RigidSegment>(owner) && !Editing::UnitManager(owner).HasBlockedMember();
}

ConnectionError OneStepPreRoutingOnConnector::Build()
{
    const ConnectionError noWay(ConnectionMessage::GeometryInconsistent);
    // Both ports must look along the same line. A target at (1000, 0) facing +Y is in line with a
    // start at the origin facing +X, but not the other way round, and so needs bends.
    if (IsPortInLineWithPoint(clickPoint, startPort) &&
        IsPortInLineWithPoint(startPort->GetPosition(), resultPort)) {
        ExtendChainTo(resultPort->GetPosition());
        return CheckChain();
    }

    const BendRef leaving = CreateBendToward(startPort, resultPort);
    const BendRef arriving = CreateBendToward(resultPort, startPort);
    // Each bend gets its owner before the null check, so that if only one could be made, it is not
    // left without one.
    createdChain = OwnedRun(leaving);
    OwnedRun tail(arriving);
    if (!leaving || !arriving) return noWay;

    // The first pass aims at the click, and each later one at the corner where the pass before has
    // left the arriving bend.
    BasicPoint farCorner = clickPoint;
    for (int pass = 0; pass < AimingPasses; ++pass) {
        AimBend(leaving, startPort, farCorner);
        AimBend(arriving, resultPort, GetBendCorner(leaving));
        farCorner = GetBendCorner(arriving);
    }
    if (Kelvra::IsZeroWithin(leaving->GetBendAngle()) || Kelvra::IsZeroWithin(arriving->GetBendAngle()))
        return noWay;

    // The arriving bend was built outwards from the target, with port 0 on it. The run enters from
    // the other side, so port 0 must now face the straight and port 1 the target.
    TurnEndForEnd(arriving);
    const BasicPoint runEnd = arriving->GetPort(0)->GetPosition();
    ExtendChainTo(runEnd);
    // This has to be read before the tail is appended, since the chain's end is then the target
    // side of the arriving bend.
    const bool bendsMeet = createdChain.ports.second->GetPosition().IsCoincident(runEnd);
    createdChain.Append(std::move(tail));

    const ConnectionError error = CheckChain();
    return error.IsSet() || bendsMeet ? error : noWay;
}

/// A right-angled bend on the port that turns to the other port's side. Null when the two share one axis.
BendRef OneStepPreRoutingOnConnector::CreateBendToward(const ConstPortRef& port,
                                                       const ConstPortRef& other) const
{
    const auto axis = Kelvra::InfiniteLine::InfiniteLineAlong(port->GetPosition(), port->GetDirection());
    BasicPoint aim = other->GetPosition();
    // A target on the axis gives no side, so its direction supplies one: for a port at the origin
    // facing +X, a target at (500, 0) facing +Y moves the aim to (500, 1), and the bend turns to
    // +Y. If that direction runs along the axis too, there is no plane to turn in.
    if (axis.Contains(aim)) aim += other->GetDirection();
    if (axis.Contains(aim)) return nullptr;

    const Vector3 turn = GetDirectionInPlane(axis.GetPoint(), axis.GetDirection(), aim);
    return CreateBend(routingData, subtypeTable, {axis.GetPoint(), axis.GetDirection(), turn},
                      GetBendSize(GetLevelSection(port), turn), Kelvra::HalfPi);
}

ConnectionError OneStepPreRoutingOnConnector::CheckChain() const
{
    const Utility::MepPortPair& run = createdChain.ports;
    ConnectionError error(ConnectionMessage::GeometryInconsistent);
    if (createdChain.IsEmpty()) return error;

    Topology::MismatchMask failures;
    // The target end is tested only if the start end fits, so the mask tells of the first end that
    // fails. With an empty mask the general message stands alone.
    if (!Utility::CanConnectPorts(startPort, run.first, &failures) ||
        !Utility::CanConnectPorts(run.second, resultPort, &failures)) {
        if (!failures.IsEmpty()) error.SetFailureMask(failures);
        return error;
    }
    const bool isSound = Utility::ChainHasNoVerticalProfiledPort(run) && Utility::CheckChainConnections(run);
    return isSound ? ConnectionError() : error;
}

bool OneStepPreRoutingOnRigidSegment::LeadsTo(const ObjectModel::ConstMEPObjectRef& owner) const
{
    return Ledra::Is<RigidSegment>(owner) && Editing::UnitManager(owner).IsEditable();
}

ConnectionError OneStepPreRoutingOnRigidSegment::Build()
{
    if (!IsPortInLineWithPoint(clickPoint, startPort)) {
        const BendRef bend = CreateBendAtPort(routingData, subtypeTable, startPort, Kelvra::HalfPi);
        createdChain = OwnedRun(bend);
        // The right angle is only a first value: AimBend replaces it with the one that leads to
        // the click.
        if (!bend || Kelvra::IsZeroWithin(AimBend(bend, startPort, clickPoint)))
            return ConnectionError(ConnectionMessage::GeometryInconsistent);
    }
    ExtendChainTo(clickPoint);
    if (!Utility::CanConnectPorts(startPort, createdChain.ports.first))
        return ConnectionError(ConnectionMessage::ChainInconsistent);

    PostRoutingForRigidsAction corner(touchedObjects);
    // The straight has to reach the click before this, because the corner is worked out from the
    // end of the run and the target port.
    corner.Perform(createdChain.ports, resultPort);
    if (!corner.IsPerformed()) return corner.GetError();

    // Only a performed corner has pieces to add. Its target replaces the port that Prepare found,
    // and its queued actions are kept here without being run.
    createdChain.Append(OwnedRun(corner.TakeResultPorts()));
    resultPort = corner.GetTarget();
    queuedActions = corner.TakeQueue();
    return {};
}

}  // namespace Routing
