/*
 * Seats a branch on the side of a segment. Candidates are found on clones of the host, which get
 * side ports and are thrown away afterwards; only InsertIntoSegment adds a side port to the real
 * host. The host's measurements are written into the take-off before it is fitted, because they
 * decide where port 1 lies. Later, CheckMounting compares the seat with the host, and
 * IsHostSegmentDataOutdated compares the stored measurements. Duct and pipe take-offs differ
 * mainly in which measurements they collect; the base class collects none.
 */
#include "objectmodel/fittings/TakeOff.h"

#include "editing/offset/OffsetTokens.h"
#include "host/core/Resources.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/RollAngles.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/DatabaseContext.h"
#include "utility/elements/ElementGroups.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/feedback/Outlines.h"
#include "utility/input/DirectionSelector.h"
#include "utility/network/UnitManager.h"
#include "utility/placement/FittingPlacement.h"

namespace ObjectModel {

using namespace Kelvra;
using Topology::Shape;

namespace {

constexpr int TakeOffStrings = 27400;
enum class TakeOffString { Name = 1 };

/// This type leans along its host, so it can be laid either way round.
constexpr std::int32_t InclinedType = 2;
constexpr std::string_view ConnectionLength = "ConLength_1";

// Gives the origin and the two axes of the host's frame in world directions. The origin is turned
// as a vector, like the axes. The order of the three rows matters, since they are stored and
// compared by row number.
std::vector<Vector3> GetTurnedFrameRows(const RigidSegment& host)
{
    const PositionFrame frame = host.GetPositionFrame();
    return {host.LocalToWorldVector(frame.origin.AsVector()), host.LocalToWorldVector(frame.axes.first),
            host.LocalToWorldVector(frame.axes.second)};
}

/// The point of the axis meant by a click; nothing when the click is beside the axis or beyond its ends.
std::optional<BasicPoint> FindAxisPoint(const RigidSegment& host, BasicPoint click)
{
    // The click takes the height of the axis at its x and y, so that a click in plan can lie on a
    // raised run. A vertical run has no single height there, and the click keeps its own.
    if (!host.IsVertical()) click.z = host.GetAxisElevationAt(click.x, click.y).value_or(click.z);
    const auto place = host.GetAxis().ClassifyPoint(click);
    if (!place || place == PointClass::BeforeStart || place == PointClass::BeyondEnd) return std::nullopt;
    return click;
}

/// Keeps the trial copy if it fits the side port, and deletes it otherwise.
Ledra::Ref<TakeOff> FitOrDelete(const Ledra::Ref<TakeOff>& copy, RigidSegment& host,
                                const Topology::PortRef& sidePort, double roll)
{
    // The size goes from the take-off to the host here, and the host is regenerated before the fit
    // is tested. When the fit fails, the side port stays behind on the trial host, which the
    // caller deletes.
    sidePort->AdoptSettingsFrom(copy->GetConstSecondPort(), /*swapSizes=*/false);
    host.Regenerate();
    if (copy->FitToPort(copy->GetSecondPort(), sidePort, roll) && copy->HasNoVerticalProfiledPort())
        return copy;
    MEPObject::DeleteElement(copy);
    return nullptr;
}

}  // namespace

std::string LoadTakeOffName()
{
    return RSGetIndString(TakeOffStrings, TakeOffString::Name);
}

bool TakeOff::IsSecondPort(const ConstPortRef& port) const
{
    // The test for null keeps an empty port from matching an absent second port.
    return port && port == GetConstSecondPort();
}

double TakeOff::GetWidth() const
{
    return GetConstPort(0)->GetWidth();
}

double TakeOff::GetHeight() const
{
    return GetConstPort(0)->GetHeight();
}

void TakeOff::SetWidth(double width)
{
    SetEndWidths(*this, width);
}

void TakeOff::SetHeight(double height)
{
    SetEndHeights(*this, height);
}

double TakeOff::GetConLength1() const
{
    return GetNumParam(GetAddParPtr(), ConnectionLength);
}

void TakeOff::SetConLength1(double length)
{
    ModifyParams([&](Params& params) { SetNumParam(params, ConnectionLength, length); });
}

std::int32_t TakeOff::GetTakeoffTypeId() const
{
    return GetIntParam(GetAddParPtr(), Param::TakeOffTypeId);
}

double TakeOff::GetInclPartLength() const
{
    // Type 0 counts as having no inclined part, whatever the parameter holds.
    return GetTakeoffTypeId() == 0 ? 0.0 : GetNumParam(GetAddParPtr(), "InclPartLength");
}

double TakeOff::GetTakeoffPosition() const
{
    // Stands for a branch without sideways displacement; DuctTakeOff reads the real value from its
    // parameters.
    return 0.0;
}

double TakeOff::GetConnectorValue() const
{
    return 0.0;
}

SidePortSeat TakeOff::GetSeat() const
{
    const ConstPortRef port = GetConstSecondPort();
    // Port 1 looks into the host, so its direction is reversed to make the side port look out
    // along the branch.
    return {port->GetConnectorClass(), port->GetPosition(), -port->GetDirection(), GetConnectorValue(),
            LoadTakeOffName()};
}

// Tells how a connected take-off has come away from its side port. While both stand at the same
// point, comparing directions is enough. Once they are apart, the take-off is measured against the
// host's axis and surface instead.
Mounting TakeOff::CheckMounting() const
{
    const ConstPortRef seat = GetConstSecondPort();
    const ConstPortRef sidePort = Topology::Port::GetConnectedPortOf(seat);
    // A take-off that is not connected has no mounting to check and gets the default answer.
    if (!sidePort) return {};

    const auto [inward, widthDirection] = seat->GetDirections();
    // A take-off turned about its seat still stands there, but faces into its host or lies askew to it.
    if (seat->GetPosition().IsCoincident(sidePort->GetPosition()))
        return {.unseated = !inward.IsEqual(-sidePort->GetDirection()) ||
                            !widthDirection.IsParallel(sidePort->GetWidthDirection())};

    const auto host = RigidSegment::CastFrom(sidePort->GetOwner());
    if (!host) return {.unseated = true};
    const BasicLine axis = host->GetAxis();
    const BasicPoint origin = LocalToWorldPoint(GetPositionOrigin());
    // The frame's origin has to lie within the axis and the branch has to leave at a right angle;
    // otherwise the distance to the surface would mean nothing.
    if (axis.ClassifyPoint(origin) != PointClass::Inside || !inward.IsPerpendicular(axis.GetDirection()))
        return {.unseated = true};

    // The sideways displacement of the branch is taken out, so that the distance below is measured
    // from a line level with the seat. With a position of 0 the line runs through the origin
    // itself.
    const Vector3 offCentre = widthDirection.Cross(inward).Normalized() * GetTakeoffPosition();
    const auto seatLine = InfiniteLine::InfiniteLineAlong(origin - offCentre, axis.GetDirection());
    // A round host has the same half size all round, so the question of width or height arises
    // only for other shapes.
    const bool alongHeight =
        host->GetShape() != Shape::Circle && !inward.IsParallel(host->GetConstPort(0)->GetWidthDirection());
    // For an outer section of 400 by 200, the seat has to be 200 from the line when the branch
    // leaves along the width, and 100 when it leaves along the height.
    const bool onSurface =
        IsEqualWithin(seatLine.DistanceTo(seat->GetPosition()), GetHostHalfSize(host, alongHeight));
    // The seat has left its side port, so it is unseated even when it still touches the surface.
    // Only a branch along the host's height can count as crossed.
    return {.crossed = alongHeight && !onSurface, .unseated = true, .onSurface = onSurface};
}

void TakeOff::MountOnSegment(const Ledra::ConstRef<RigidSegment>& host, const ConstPortRef& sidePort,
                             bool regenerate)
{
    const std::optional<HostSegmentData> data = CollectHostSegmentData(host);
    // Without host data nothing happens, not even the placing.
    if (!data) return;
    // The parameters are written before the placing, and the regeneration comes last, so that it
    // works from both.
    WriteHostSegmentParameters(*data);
    if (sidePort) PlaceAtPort(GetConstSecondPort(), sidePort, /*roll=*/0.0);
    if (regenerate) Regenerate();
}

bool TakeOff::IsHostSegmentDataOutdated(const Ledra::ConstRef<RigidSegment>& host) const
{
    const std::optional<HostSegmentData> data = CollectHostSegmentData(host);
    // A take-off that collects no data counts as outdated.
    if (!data) return true;

    const Params& params = GetAddParPtr();
    for (const auto& [name, value] : data->values) {
        // Numbers have to be exactly equal, so the smallest change of the host's size counts.
        if (GetNumParam(params, name) != value) return true;
    }
    int row = 0;
    for (const Vector3& vector : data->frame) {
        // Rows start at 1 and follow the order in which WriteHostSegmentParameters stores them. A
        // missing row is compared as a default vector.
        if (!GetVectorArrayParam(params, data->frameName, ++row, 1).value_or(Vector3()).IsEqual(vector))
            return true;
    }
    return false;
}

std::optional<HostSegmentData> TakeOff::CollectHostSegmentData(const Ledra::ConstRef<RigidSegment>&) const
{
    return std::nullopt;
}

void TakeOff::WriteHostSegmentParameters(const HostSegmentData& data)
{
    ModifyParams([&](Params& params) {
        for (const auto& [name, value] : data.values) SetNumParam(params, name, value);
        int row = 0;
        for (const Vector3& vector : data.frame)
            SetVectorArrayParam(params, data.frameName, ++row, /*firstColumn=*/1, vector);
    });
}

double TakeOff::GetHostHalfSize(const Ledra::ConstRef<RigidSegment>& host, bool alongHeight) const
{
    return GetOuterHalfSize(host->GetConstPort(0), alongHeight);
}

BasicPoint TakeOff::GetSidePortPoint(const ConstPortRef& segmentPort, const BasicPoint& axisPoint,
                                     const Vector3& branchDirection, double roll) const
{
    const double portRoll = segmentPort->GetRollAngle();
    // At the port's own roll or half a turn on, the branch leaves along the width, otherwise along
    // the height. An outer section of 400 by 200 puts the point 200 or 100 from the axis.
    const bool alongWidth = roll == portRoll || roll == portRoll + Pi;
    return axisPoint + branchDirection * GetOuterHalfSize(segmentPort, !alongWidth);
}

Vector3 TakeOff::GetWidthDirectionAtRoll(const ConstPortRef& port, double roll)
{
    const Topology::PortAxes axes = port->GetDirections();
    // Turns the width direction in quarter steps: 90 degrees gives the height direction, 180 the
    // reversed width and 270 the reversed height. A turn of 0, or one that matches no step, gives
    // the width direction unchanged.
    const double turn = roll - port->GetRollAngle();
    if (IsEqualWithin(turn, HalfPi)) return axes.GetHeightDirection();
    if (IsEqualWithin(turn, Pi)) return -axes.widthDirection;
    if (IsEqualWithin(turn, 3.0 * HalfPi)) return -axes.GetHeightDirection();
    return axes.widthDirection;
}

ErrorCode TakeOff::ChooseFlip(bool& keepFirst) const
{
    const ConstPortRef outlet = GetConstFirstPort();
    const Vector3 outward = outlet->GetDirection();
    Utility::DirectionSelector selector(
        {.origin = outlet->GetPosition() + outward * (GetHeight() / 2.0 - GetConLength1()),
         .axis = -outward,
         .reference = -outlet->GetWidthDirection(),
         .width = GetWidth(),
         .height = GetHeight(),
         .allowedAngles = {0.0, Pi}});
    std::size_t choice = 0;
    if (const ErrorCode error = selector.Pick(choice)) return error;
    // Index 0 is the angle 0 and index 1 is half a turn, the roll at which FitCopiesAtRoll fits
    // the twin. When the pick fails, keepFirst stays as it was.
    keepFirst = choice == 0;
    return NoError;
}

PortCandidates TakeOff::PlaceToPort(const PortRef&, const ConstPortRef&)
{
    // A take-off sits on the side of a segment, so a port gets no candidates;
    // CollectInsertionCandidates finds the places.
    return {};
}

void TakeOff::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes)
{
    // Ports beyond the two ends are left as they are.
    if (ownPort->GetIndex() < EndPortCount) ownPort->AdoptSettingsFrom(target, swapSizes);
}

InsertionCandidates TakeOff::CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment,
                                                        const BasicPoint& point,
                                                        const std::optional<BasicPoint>& pointToAvoid)
{
    if (!Editing::UnitManager(segment).IsEditable()) return {};
    const std::optional<BasicPoint> axisPoint = FindAxisPoint(*segment, point);
    if (!axisPoint) return {};

    std::vector<double> excluded;
    // The roll that faces this point is left out, so no branch is offered on that side. When no
    // such roll can be computed, nothing is excluded.
    if (pointToAvoid) {
        if (const auto roll = Utility::ComputeRollTowardPoint(segment, *pointToAvoid, /*offsetAngle=*/0.0))
            excluded.push_back(*roll);
    }

    InsertionCandidates candidates;
    for (const double roll : AllQuarterTurns(segment->GetConstPort(0)->GetRollAngle(), excluded)) {
        // Each roll gets a fresh clone of the host, so side ports from one trial cannot disturb
        // the next and the real segment stays unchanged.
        const auto trialHost = RigidSegment::CastFrom(segment->CloneElement());
        if (!trialHost) continue;
        const Utility::MepPair copies = FitCopiesAtRoll(trialHost, *axisPoint, roll);
        // Deleted before the result is looked at, so that the clone goes whether or not a copy
        // fitted.
        DeleteElement(trialHost);
        if (!copies.first) continue;
        // Pairs and rolls are filled together, so that the same index in both belongs to one
        // candidate.
        candidates.pairs.push_back(copies);
        candidates.rolls.push_back(roll);
    }
    return candidates;
}

/// Adds side ports to the trial host, and fits a copy to one and an inclined type's half-turned twin to
/// another.
Utility::MepPair TakeOff::FitCopiesAtRoll(const Ledra::Ref<RigidSegment>& trialHost,
                                          const BasicPoint& axisPoint, double roll) const
{
    const ConstPortRef section = trialHost->GetConstPort(0);
    const Vector3 branch = GetWidthDirectionAtRoll(section, roll);
    const BasicPoint centre = GetSidePortPoint(section, axisPoint, branch, roll);
    // Only a type that can be reversed is shifted. An inclined part of 200 puts the two side ports
    // 100 to either side of the centre, one for each way of lying.
    const Vector3 lean =
        AllowsReversedPlacement() ? section->GetDirection() * (GetInclPartLength() / 2.0) : Vector3();
    const auto addSidePort = [&](const BasicPoint& position) {
        return trialHost->AddSidePort(
            {section->GetConnectorClass(), position, branch, GetConnectorValue(), LoadTakeOffName()});
    };

    const auto copy = CastFrom(CloneElement());
    if (!copy) return {};
    const PortRef sidePort = addSidePort(centre - lean);
    // Mounting moves port 1 to the host's surface, which is why the copy is placed once more by fitting it.
    copy->MountOnSegment(trialHost, sidePort);
    // Without a first copy there is no twin either, and the caller drops this roll.
    if (!FitOrDelete(copy, *trialHost, sidePort, /*roll=*/0.0)) return {};
    if (!AllowsReversedPlacement()) return {copy, nullptr};
    // The twin is cloned from the mounted copy and so brings the host's measurements along. If it
    // does not fit, the pair keeps its first copy and a null second.
    return {copy,
            FitOrDelete(CastFrom(copy->CloneElement()), *trialHost, addSidePort(centre + lean), /*roll=*/Pi)};
}

ErrorCode TakeOff::InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment)
{
    // The seat is read from the take-off as it stands, so it must already be in its final place on
    // the segment.
    const PortRef sidePort = segment->AddSidePort(GetSeat());
    sidePort->AdoptSettingsFrom(GetConstSecondPort(), /*swapSizes=*/false);

    SetProgramFlag();
    // System and insulation are set without regenerating, so that the one regeneration below
    // covers them as well.
    SetMEPSystem(segment->GetMEPSystem(), /*regenerate=*/false);
    CopyInsulationFrom(segment);
    Regenerate();
    // The height is taken from the ports, so this follows the regeneration.
    SetReferenceZFromPorts();

    Utility::DatabaseContext database;
    // Connecting, grouping and adopting the floor all run in the floor plan; Restore ends this
    // switch.
    database.SwitchToFloorPlan();
    ConnectPortsAndRegister(GetSecondPort(), sidePort);
    const auto sets = Utility::SplitIntoConnectedGroups(std::vector<MEPObjectRef>{Self()});
    // Joining the neighbours' group depends on a setting, while the floor is adopted in either
    // case.
    if (Utility::ShouldAdoptNeighbourGroups()) Utility::JoinGroupOfConnectedNeighbours(sets);
    Utility::AdoptFloorOfConnectedNeighbours(sets);
    database.Restore();
    return NoError;
}

bool TakeOff::AcceptsPlacementOffset() const
{
    return false;
}

bool TakeOff::AllowsReversedPlacement() const
{
    // Decides whether FitCopiesAtRoll makes a second, half-turned copy.
    return GetTakeoffTypeId() == InclinedType;
}

Topology::ConstPortRef TakeOff::GetConstOppositePort(const ConstPortRef&) const
{
    return nullptr;
}

void TakeOff::DrawFeedback() const
{
    Utility::DrawSegmentFeedback(Self());
}

ErrorCode TakeOff::PrepareOffset(Editing::OffsetPrepareToken& token) const
{
    const ConstPortRef entry = token.GetEntryPort();
    const ConstMEPObjectRef previous = entry ? entry->GetConnectedOwnerConst() : nullptr;
    // An offset that arrives at the outlet from another take-off is refused. With no entry port,
    // previous is null and this test does not apply.
    if (entry == GetConstFirstPort() && CastFrom(previous)) return ErrBadData;

    const ConstPortRef seat = GetConstSecondPort();
    // The picked take-off moves by an oblique projection built from the slide and its seat's
    // direction; without a slide it stays in place.
    if (token.GetDepth() == 0) {
        const std::optional<Vector3>& slide = token.GetCurrentOffset();
        token.SetMoveTransform(Self(), slide ? Matrix3x3::ObliqueProjection(*slide, seat->GetDirection())
                                             : Matrix3x3::Identity());
        return NoError;
    }

    // The host decides for a mounted take-off.
    if (seat->IsConnected()) return NoError;
    // An unmounted take-off follows only a direct neighbour, at depth 1, and then moves exactly as
    // that one does. Farther along, the walk ends.
    if (token.GetDepth() > 1) return ErrStopWalk;
    token.SetMoveTransform(Self(), token.GetMoveTransform(previous));
    return NoError;
}

double DuctTakeOff::GetTakeoffPosition() const
{
    return GetNumParam(GetAddParPtr(), "TakeoffPos");
}

double DuctTakeOff::GetConnectorValue() const
{
    // The side port on the host thus gets the wall thickness of the take-off's outlet.
    return GetWallThicknessOf(GetConstFirstPort());
}

std::optional<HostSegmentData>
DuctTakeOff::CollectHostSegmentData(const Ledra::ConstRef<RigidSegment>& host) const
{
    // The values share one list of numbers, which is why the shape is converted to a double.
    // Writing and checking both use this list, so a parameter added here is covered by both.
    return HostSegmentData{{{"DuctWidth", host->GetWidth()},
                            {"DuctDepth", host->GetHeight()},
                            {"DuctWallThickness", GetWallThicknessOf(host->GetConstPort(0))},
                            {"DuctShapeType", static_cast<double>(host->GetShape())}},
                           "Duct_Straight_Position",
                           GetTurnedFrameRows(*host)};
}

std::optional<HostSegmentData>
PipeTakeOff::CollectHostSegmentData(const Ledra::ConstRef<RigidSegment>& host) const
{
    // The width of the pipe serves as its outer diameter, so one number describes the section.
    return HostSegmentData{
        {{"PipeOuterDiameter", host->GetWidth()}}, "Pipe_Straight_Position", GetTurnedFrameRows(*host)};
}

}  // namespace ObjectModel
