// How the take-offs follow a run that is re-fitted.

#include "utility/runs/PlumbManagerExecutor.h"

#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/elements/Editability.h"
#include "utility/ports/PortOperations.h"

#include <algorithm>

namespace Editing {
namespace {

using namespace Kelvra;

ConstPortRef GetCarryingPort(const ConstTakeOffRef& takeOff)
{
    return takeOff->GetConstSecondPort()->GetConnectedPortConst();
}

/// Frees the take-off and deletes the side port that carried it. Answers the segment that lost the port.
MEPObjectRef Unmount(const ConstTakeOffRef& takeOff, bool inSandbox)
{
    const PortRef sidePort = Utility::DisconnectPortQuietly(Ledra::ConstCast(takeOff)->GetSecondPort());
    const RigidSegmentRef host = ObjectModel::RigidSegment::CastFrom(Topology::Port::GetOwnerOf(sidePort));
    if (host) host->RemoveSidePort(sidePort->GetIndex(), inSandbox);
    return host;
}

}  // namespace

// When the run tilts, a profiled branch keeps a level side only if it lies in the run's vertical plane.
bool PlumbManagerExecutor::CanFollowTurn(const TakeOffData& record) const
{
    const Vector3 before = run.collectionFrame.VectorToGlobal(UnitX);
    const Vector3 after = run.runFrame.VectorToGlobal(UnitX);
    const bool staysLevel = IsZeroWithin(before.z) && IsZeroWithin(after.z);
    const bool isRound = record.takeOff->GetConstFirstPort()->GetShape() == Topology::Shape::Circle;
    if (isRound || staysLevel || before.IsParallel(after)) return true;

    const Vector3 planeNormal = before.Cross(UnitZ).Normalized();
    return planeNormal.IsPerpendicular(run.collectionFrame.VectorToGlobal(record.sideDirection));
}

void PlumbManagerExecutor::AssignTakeOffsToStraights()
{
    for (TakeOffData& record : run.takeOffs) {
        if (record.dropped) continue;
        if (checksTakeOffTurn && !CanFollowTurn(record)) {
            record.dropped = record.turnedAway = true;
            continue;
        }

        const auto host = std::ranges::find_if(newStraights, [&](const StraightData& straight) {
            return IsGreaterWithin(record.position, straight.start) &&
                   IsGreaterWithin(straight.end, record.position);
        });
        record.dropped = host == newStraights.end();
        if (!record.dropped) record.hostStraight = host->segment;
    }
}

bool PlumbManagerExecutor::IsTakeOffInPlace(const TakeOffData& record, const BasicPoint& target,
                                            const Vector3& direction) const
{
    const auto keepsAxis = [this](const Vector3& axis) {
        return run.collectionFrame.VectorToGlobal(axis).IsCodirectional(run.runFrame.VectorToGlobal(axis));
    };
    const ConstPortRef sidePort = GetCarryingPort(record.takeOff);
    return sidePort->GetOwner() == record.hostStraight && sidePort->GetPosition().IsCoincident(target) &&
           sidePort->GetDirection().IsCodirectional(direction) &&
           record.takeOff->GetConstSecondPort()->GetPosition().IsCoincident(target) &&
           record.takeOff->GetConstFirstPort()->GetDirection().IsCodirectional(direction) &&
           keepsAxis(UnitX) && keepsAxis(UnitY);
}

void PlumbManagerExecutor::PlaceTakeOff(const TakeOffData& record)
{
    if (record.dropped) return;

    ConstPortRef sidePort = GetCarryingPort(record.takeOff);
    if (!sidePort || record.takeOff->IsConnectionDataOutdated()) changes.reconnected.Add(record.takeOff);

    const BasicPoint target = run.runFrame.ToGlobal(BasicPoint{record.position, 0.0, 0.0} + record.offset);
    Vector3 direction = run.runFrame.VectorToGlobal(record.sideDirection);
    if (!sidePort || IsTakeOffInPlace(record, target, direction)) return;

    const RigidSegmentRef host = Ledra::ConstCast(record.hostStraight);
    changes.modified.Add(host);
    changes.modified.Add(record.takeOff);
    direction.SnapToAxis();
    if (sidePort->GetOwner() == host) {
        host->SetPortPosition(sidePort->GetIndex(), target);
        host->SetPortDirections(sidePort->GetIndex(), direction);
    } else {
        sidePort = MoveToHostStraight(record, target, direction);
    }

    // Also in a sandbox: until it is regenerated, a take-off that has turned with its host shows its ports
    // where they were, and the seat read below would pull the side port off.
    Ledra::ConstCast(record.takeOff)->MountOnSegment(host, sidePort, /*regenerate=*/true);
    const BasicPoint seat = record.takeOff->GetConstSecondPort()->GetConnectionPoint();
    if (!seat.IsCoincident(target)) host->SetPortPosition(sidePort->GetIndex(), seat);
    if (!run.usesTakeOffPositions) FreeBranchUnlessItFits(record.takeOff);
}

PortRef PlumbManagerExecutor::MoveToHostStraight(const TakeOffData& record, const BasicPoint& target,
                                                 const Vector3& direction)
{
    changes.modified.Add(Unmount(record.takeOff, inSandbox));

    ObjectModel::SidePortSeat seat = record.takeOff->GetSeat();
    seat.position = target;
    seat.direction = direction;
    // As a port of the host it is born in the host's id space, be that a sandbox.
    const PortRef sidePort = Ledra::ConstCast(record.hostStraight)->AddSidePort(seat, inSandbox);

    const PortRef mountingPort = Ledra::ConstCast(record.takeOff)->GetSecondPort();
    sidePort->AdoptSettingsFrom(mountingPort, /*swapSizes=*/false);
    sidePort->ConnectTo(mountingPort);
    return sidePort;
}

/// A branch that still fits stays on; a turned take-off leaves its copy of the outlet's frame out of date.
void PlumbManagerExecutor::FreeBranchUnlessItFits(const ConstTakeOffRef& takeOff)
{
    const PortRef branch = Ledra::ConstCast(takeOff)->GetFirstPort();
    const PortRef partner = branch->GetConnectedPort();
    if (!partner) return;
    if (!branch->CheckCompatibility(partner, Topology::JoinedPortChecks))
        branch->DisconnectFrom(partner);
    else if (!partner->IsConnectionDataOutdated())
        return;
    changes.reconnected.Add(partner->GetOwner());
}

void PlumbManagerExecutor::ReleaseDroppedTakeOff(const TakeOffData& record)
{
    if (!record.dropped) return;

    changes.reconnected.Add(Unmount(record.takeOff, inSandbox));
    const bool isDispensable = !record.turnedAway && !record.takeOff->GetConstFirstPort()->IsConnected() &&
                               Utility::IsElementEditable(record.takeOff);
    (isDispensable ? changes.deleted : changes.reconnected).Add(record.takeOff);
}

}  // namespace Editing
