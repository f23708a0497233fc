#include "editing/nodes/NodeFilters.h"

#include "geometry/Tolerance.h"
#include "objectmodel/fittings/Bend.h"
#include "routing/filters/AngleTests.h"
#include "topology/Port.h"

namespace Editing {

using namespace Kelvra;
using Routing::IsFlat;
using UI::EditingMessage;

MoveBendFilter::Objection MoveBendFilter::TryPosition(const BasicPoint& start, BasicPoint& point)
{
    const BasicPoint cursor = point;
    if (!FitBothSides(point) || !PullOntoLoci(GetAllowedLoci(start), start, point))
        return EditingMessage::NoValidPosition;
    if (point.IsNotEqual(cursor) && !FitBothSides(point)) return EditingMessage::NoValidPosition;

    const std::array<Vector3, 2> legs = GetLegs(point);
    const double bendAngle = legs[0].AngleTo(-legs[1]);
    if (const Objection objection = CheckAngles(legs, bendAngle)) return objection;

    sides.AlignWorkingCopySection();
    if (const Objection objection = CheckLengths(legs, bendAngle)) return objection;

    if (!IsChainConsistent(sides[0].chain) || !IsChainConsistent(sides[1].chain))
        return EditingMessage::NoValidPosition;
    return std::nullopt;
}

/// A bend that is not round stays in its plane, which is upright unless both legs are level.
LocusPair MoveBendFilter::GetAllowedLoci(const BasicPoint& start) const
{
    LocusPair allowed = loci;
    if (sides.pair.workingCopy->GetConstPort(0)->GetShape() == Topology::Shape::Circle) return allowed;

    // An upright bend keeps the plane it began in. A level one takes the plane of its legs as the neighbours
    // have now turned them, which is upright if they have tilted one.
    Vector3 arriving = start - startLegEnds[0];
    Vector3 leaving = startLegEnds[1] - start;
    if (IsFlat(arriving) && IsFlat(leaving)) {
        arriving = start - GetFarNodePoint(sides[0]);
        leaving = GetFarNodePoint(sides[1]) - start;
    }
    Vector3 normal = IsFlat(arriving) ? arriving.InPlan().Cross(leaving) : leaving.InPlan().Cross(arriving);
    // A vertical leg has no level part; a bend between it and the other leg keeps the plane of both.
    if (normal.IsZero()) normal = arriving.Cross(leaving);
    if (!normal.IsZero()) allowed.primary.ConstrainToPlane(normal.Normalized());
    return allowed;
}

/// From each neighbour to the node. One with the node on its corner looks towards the other neighbour.
std::array<Vector3, 2> MoveBendFilter::GetLegs(const BasicPoint& point) const
{
    const auto legOf = [&](const NodeEditSide& side, const NodeEditSide& other) {
        return point.IsCoincident(side.neighbour->GetCorner()) ? other.neighbour->GetCorner() - point
                                                               : point - GetFarNodePoint(side);
    };
    return {legOf(sides[0], sides[1]), legOf(sides[1], sides[0])};
}

MoveBendFilter::Objection MoveBendFilter::CheckAngles(const std::array<Vector3, 2>& legs,
                                                      double bendAngle) const
{
    if (!IsAngleAllowed({.angle = bendAngle, .valid = true})) return EditingMessage::OtherBendAngleLimit;
    for (const int side : {0, 1}) {
        if (!IsAngleAllowed(MakeNeighbourAngleRecord(*sides[side].neighbour, legs[side])))
            return EditingMessage::BendAngleLimit;
    }
    for (const int side : {0, 1}) {
        if (RejectsLeg(*sides[side].neighbour, legs[side])) return EditingMessage::NoValidPosition;
    }
    return std::nullopt;
}

MoveBendFilter::Objection MoveBendFilter::CheckLengths(const std::array<Vector3, 2>& legs, double bendAngle)
{
    std::array<double, 2> lengths = GetWorkingCopyLegLengths(bendAngle);
    for (const int side : {0, 1}) {
        lengths[side] = legs[side].GetLength() - lengths[side] - sides[side].neighbour->GetLegLength();
        if (IsTooShort(sides[side], lengths[side])) return EditingMessage::SegmentTooShort;
    }
    for (const int side : {0, 1}) {
        if (IsTooLong(sides[side], lengths[side])) return EditingMessage::SegmentLengthLimit;
    }
    return std::nullopt;
}

std::array<double, 2> MoveBendFilter::GetWorkingCopyLegLengths(double bendAngle)
{
    if (IsZeroWithin(bendAngle)) return {};

    const BendRef& bend = sides.pair.workingCopy;
    bend->SetBendAngle(bendAngle);
    return {bend->GetLegLength(0), bend->GetLegLength(1)};
}

MoveFreeEndFilter::Objection MoveFreeEndFilter::TryPosition(const BasicPoint& start, BasicPoint& point)
{
    if (!PullOntoLoci(loci, start, point) || !FitBothSides(point)) return EditingMessage::NoValidPosition;

    const NodeEditSide& side = sides[0];
    const NodeEditNeighbour& neighbour = *side.neighbour;
    // On the corner of a bend of the model the last run is given up, so it needs neither a turn nor a length.
    if (neighbour.GetBend() && !neighbour.IsCreated() && point.IsCoincident(neighbour.GetInitialCorner()))
        return neighbour.IsStraightAllowed() ? Objection() : EditingMessage::BendAngleLimit;

    const Vector3 leg = point - GetFarNodePoint(side);
    if (!IsAngleAllowed(MakeNeighbourAngleRecord(neighbour, leg))) return EditingMessage::BendAngleLimit;
    if (RejectsLeg(neighbour, leg)) return EditingMessage::NoValidPosition;

    const double length = leg.GetLength() - neighbour.GetLegLength();
    if (IsTooShort(side, length)) return EditingMessage::SegmentTooShort;
    if (IsTooLong(side, length)) return EditingMessage::SegmentLengthLimit;
    if (!IsChainConsistent(side.chain)) return EditingMessage::NoValidPosition;
    return std::nullopt;
}

}  // namespace Editing
