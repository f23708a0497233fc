#include "utility/placement/FittingPlacement.h"

#include "geometry/Matrix3x3.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/SidePorts.h"
#include "utility/runs/RunWalks.h"

#include <algorithm>
#include <cmath>

namespace Utility {
namespace {

using namespace Kelvra;
using ObjectModel::MEPObject;
using ObjectModel::RigidSegment;

enum class Fitted { OwnPort, OppositePort };

/// A copy of the fitting with a port fitted to the target. Answers that port, or null when the copy does not
/// fit.
PortRef MakeTrialCopy(const ConstMEPObjectRef& fitting, int portIndex, Fitted fitted,
                      const ConstPortRef& target, std::int16_t systemIndex, double roll,
                      ObjectModel::AxisSnap snap = ObjectModel::AxisSnap::NextAxis)
{
    const MEPObjectRef copy = fitting->CloneElement();
    PortRef port = copy->GetPort(portIndex);
    if (fitted == Fitted::OppositePort) port = copy->GetOppositePort(port);

    // Only a run that starts at port 0 can be placed end for end.
    if (port && (fitted == Fitted::OwnPort || portIndex == 0 || port->GetIndex() == 0)) {
        AdoptSystemAndInsulation(systemIndex, target->GetOwner(), copy);
        if (copy->FitToPort(port, target, roll, snap) && copy->HasNoVerticalProfiledPort()) return port;
    }
    MEPObject::DeleteElement(copy);
    return nullptr;
}

/// How far the copy must move along the run for its measuring point to come to `point`.
double GetSignedOffsetToReferencePoint(const BasicPoint& point, const ConstMEPObjectRef& copy)
{
    const ObjectModel::PositionFrame frame = copy->GetPositionFrame();
    const Vector3 measured =
        (copy->MeasureUnplacedCopy().AsVector() + frame.origin.AsVector())
            .MultiplyMatrix(Matrix3x3::FromAxisPair(frame.axes.first, frame.axes.second));
    const ConstPortRef port0 = copy->GetConstPort(0);
    const auto localAxis = InfiniteLine::InfiniteLineThroughPoints(port0->GetLocalPosition(),
                                                                   copy->GetConstPort(1)->GetLocalPosition());
    const BasicPoint foot = copy->LocalToWorldPoint(localAxis.ProjectPoint(ToPoint(measured)));

    const double distance = point.DistanceTo(foot);
    const Vector3 fromPort0 = point - port0->GetPosition();
    if (IsZeroWithin(distance) || fromPort0.IsZero()) return distance;
    return (foot - point).IsCodirectional(fromPort0) ? -distance : distance;
}

BasicPoint GetTrialCopyLocation(const ConstPortRef& fittedPort, const BasicPoint& point)
{
    const ConstMEPObjectRef copy = fittedPort->GetOwner();
    return copy->GetLocation() + fittedPort->GetDirection() * GetSignedOffsetToReferencePoint(point, copy);
}

/// Where the fitting's end lies on the run, or the open end that it overhangs.
BasicPoint GetCutPoint(const RunLocation& location, const ConstPortRef& fittingPort)
{
    return (location.beyondTheEnd ? location.segment->GetConstOppositePort(location.entryPort) : fittingPort)
        ->GetPosition();
}

/// A take-off whose axis meets the run right where a cut ends would be parted from its seat, or left on
/// both pieces.
bool HasTakeOffAt(const ConstRigidSegmentRef& segment, const BasicPoint& point)
{
    const BasicLine axis = segment->GetAxis();
    const BasicPoint foot = axis.ProjectPoint(point);
    for (int index = FirstSidePortIndex; index < segment->GetPortCount(); ++index) {
        if (axis.ProjectPoint(segment->GetConstPort(index)->GetPosition()).IsCoincident(foot)) return true;
    }
    return false;
}

bool CanCut(const ConstRigidSegmentRef& segment, const BasicPoint& from, const BasicPoint& to)
{
    const Editing::UnitManager unit(segment);
    return unit.IsEditable() && unit.IsConsistent() && !segment->HasTakeOffBetween(from, to) &&
           !HasTakeOffAt(segment, from) && !HasTakeOffAt(segment, to);
}

bool CanCover(const MEPObjectRef& object)
{
    const RigidSegmentRef segment = RigidSegment::CastFrom(object);
    if (!segment) return true;
    const BasicLine axis = segment->GetAxis();
    return Editing::UnitManager(segment).IsEditable() &&
           !segment->HasTakeOffBetween(axis.GetStart(), axis.GetEnd());
}

/// Moves the copy along the segment to the point, and tells whether the run can be cut for it there.
bool CheckTrialCopyFitsRun(const BasicPoint& point, const PortRef& fittedPort,
                           const ConstRigidSegmentRef& segment)
{
    const MEPObjectRef copy = fittedPort->GetModifiableOwner();
    const PortRef backPort = copy->GetOppositePort(fittedPort);
    if (!backPort) return false;
    copy->SetLocation(GetTrialCopyLocation(fittedPort, point));
    copy->Regenerate();

    const std::optional<RunSpan> span = LocateFittingOnRun(fittedPort, segment);
    if (!span) return false;
    const auto& [back, front] = *span;
    const BasicPoint backCut = GetCutPoint(back, backPort);
    const BasicPoint frontCut = GetCutPoint(front, fittedPort);
    if (back.segment == front.segment) return CanCut(back.segment, backCut, frontCut);

    return CanCut(back.segment, back.entryPort->GetPosition(), backCut) &&
           std::ranges::all_of(CollectRunObjects(back.entryPort->GetConnectedPort(), front.segment),
                               CanCover) &&
           CanCut(front.segment, front.entryPort->GetPosition(), frontCut);
}

bool LiesOnAnAxis(const Vector3& direction)
{
    return (Vector3(direction).SnapToAxis() - direction).IsZero(FineTolerance);
}

/// Axes that lie a hair off an axis are kept as they are: turned onto the axis, an element along them would
/// leave the run that they follow.
ObjectModel::AxisSnap GetAxisSnap(const Vector3& first, const Vector3& second)
{
    return LiesOnAnAxis(first) && LiesOnAnAxis(second) ? ObjectModel::AxisSnap::NextAxis
                                                       : ObjectModel::AxisSnap::Exact;
}

/// A fitting set into a straight that lies a hair off an axis follows the straight exactly. Turned onto the
/// axis, it would leave the straight's line on its way along it, and over a long straight or a joint stand
/// beside the pieces that it meets.
ObjectModel::AxisSnap GetSnapAlong(const ConstRigidSegmentRef& segment)
{
    const Topology::PortAxes axes = segment->GetConstPort(0)->GetDirections();
    return GetAxisSnap(axes.direction, axes.widthDirection);
}

/// A copy that stands on the segment at the point, or null. `fitted` is relative to the fitting's port 0.
MEPObjectRef FitTrialCopyOnSegment(const ConstMEPObjectRef& fitting, Fitted fitted,
                                   const ConstRigidSegmentRef& segment, double roll, const BasicPoint& point)
{
    const PortRef port = MakeTrialCopy(fitting, 0, fitted, segment->GetConstPort(0), segment->GetMEPSystem(),
                                       roll, GetSnapAlong(segment));
    const MEPObjectRef copy = Topology::Port::GetOwnerOf(port);
    if (copy && CheckTrialCopyFitsRun(point, port, segment)) return copy;
    MEPObject::DeleteElement(copy);
    return nullptr;
}

/// A half turn about the run covers the same stretch of it, so the clone needs no test of its own.
MEPObjectRef CloneHalfTurned(const MEPObjectRef& copy)
{
    if (!copy) return nullptr;
    const MEPObjectRef turned = copy->CloneElement();
    // Axes that the copy took exactly stay exact.
    const ObjectModel::PositionAxes axes = turned->GetPositionAxes();
    const ObjectModel::PositionAxes half{axes.first, -axes.second};
    turned->SetPositionAxes(half, GetAxisSnap(half.first, half.second));
    turned->Regenerate();
    return turned;
}

ObjectModel::InsertionCandidates CollectSegmentInsertionCandidates(const ConstMEPObjectRef& fitting,
                                                                   const ConstRigidSegmentRef& segment,
                                                                   const std::vector<double>& allowedRolls,
                                                                   const BasicPoint& point)
{
    ObjectModel::InsertionCandidates candidates;
    for (const double roll : allowedRolls) {
        MepPair pair;
        const auto halfTurnBack = std::ranges::find(candidates.rolls, roll - Pi);
        if (IsGreaterOrEqualWithin(roll, Pi) && halfTurnBack != candidates.rolls.end()) {
            const MepPair& earlier = candidates.pairs[halfTurnBack - candidates.rolls.begin()];
            pair = {CloneHalfTurned(earlier.first), CloneHalfTurned(earlier.second)};
        } else {
            pair.first = FitTrialCopyOnSegment(fitting, Fitted::OppositePort, segment, roll, point);
            if (fitting->AllowsReversedPlacement())
                pair.second = FitTrialCopyOnSegment(fitting, Fitted::OwnPort, segment,
                                                    roll >= Pi ? roll - Pi : roll + Pi, point);
        }
        if (!pair.first && !pair.second) continue;
        candidates.pairs.push_back(pair);
        candidates.rolls.push_back(roll);
    }
    return candidates;
}

}  // namespace

ObjectModel::PortCandidates CollectFittingPlacementCandidates(const ConstMEPObjectRef& fitting,
                                                              const ConstPortRef& ownPort,
                                                              const ConstPortRef& targetPort)
{
    ObjectModel::PortCandidates candidates;
    if (targetPort->GetConnectorClass() != ownPort->GetConnectorClass()) return candidates;

    const auto makeCopy = [&](Fitted fitted, double roll) {
        return MakeTrialCopy(fitting, ownPort->GetIndex(), fitted, targetPort, targetPort->GetSystemIndex(),
                             roll);
    };
    for (const double roll :
         fitting->GetAllowedRollAngles(targetPort->GetDirections(), targetPort->GetRollAngle(), {})) {
        MepPortPair pair{makeCopy(Fitted::OwnPort, roll), nullptr};
        if (fitting->AllowsReversedPlacement())
            pair.second =
                makeCopy(Fitted::OppositePort, IsGreaterOrEqualWithin(roll, Pi) ? roll - Pi : roll + Pi);
        if (pair.AreBothMissing()) continue;
        candidates.pairs.push_back(pair);
        candidates.rolls.push_back(roll);
    }
    return candidates;
}

ObjectModel::InsertionCandidates ChooseRollForSegmentInsertion(const ConstMEPObjectRef& fitting,
                                                               const ConstRigidSegmentRef& segment,
                                                               const BasicPoint& point, double offsetAngle,
                                                               const std::optional<BasicPoint>& towardPoint)
{
    BasicPoint insertionPoint = point;
    if (!segment->IsVertical())
        insertionPoint.z = segment->GetAxisElevationAt(point.x, point.y).value_or(point.z);

    std::vector<double> excluded;
    if (towardPoint) {
        if (const auto roll = ComputeRollTowardPoint(segment, *towardPoint, offsetAngle))
            excluded.push_back(*roll);
    }
    const ConstPortRef port = segment->GetConstPort(0);
    const std::vector<double> rolls =
        fitting->GetAllowedRollAngles(port->GetDirections(), port->GetRollAngle(), excluded);
    return CollectSegmentInsertionCandidates(fitting, segment, rolls, insertionPoint);
}

std::optional<double> ComputeRollTowardPoint(const ConstRigidSegmentRef& segment, const BasicPoint& point,
                                             double offsetAngle)
{
    const BasicLine axis = segment->GetAxis();
    if (axis.Contains(point)) return std::nullopt;

    const Topology::PortAxes section = segment->GetConstPort(0)->GetDirections();
    const Vector3 outwards = point - axis.ProjectPoint(point);
    const double alongWidth = outwards.Dot(section.widthDirection);
    const double alongHeight = outwards.Dot(section.GetHeightDirection());

    // The two diagonals of the section part the quarters.
    const bool aboveRising = alongHeight > alongWidth;
    const bool aboveFalling = alongHeight > -alongWidth;
    const double quarter = aboveFalling ? (aboveRising ? 3.0 * HalfPi : Pi) : (aboveRising ? 0.0 : HalfPi);
    const double roll = offsetAngle + quarter;
    return roll - std::floor(roll / TwoPi) * TwoPi;
}

void AdoptSystemAndInsulation(std::int16_t systemIndex, const ConstMEPObjectRef& source,
                              const MEPObjectRef& copy)
{
    copy->SetProgramFlag();
    if (systemIndex >= 0) copy->SetMEPSystem(systemIndex, /*regenerate=*/false);
    copy->CopyInsulationFrom(source);
}

}  // namespace Utility
