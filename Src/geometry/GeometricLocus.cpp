#include "geometry/GeometricLocus.h"

namespace Kelvra {

using State = GeometricLocus::State;

BasicPoint GeometricLocus::ClosestPointTo(const BasicPoint& p) const
{
    switch (state) {
    case State::Point: return point;
    case State::Line: return line.ProjectPoint(p);
    case State::Plane: return plane.ProjectPoint(p);
    default: return p;
    }
}

void GeometricLocus::SetPoint(const std::optional<BasicPoint>& newPoint)
{
    state = newPoint ? State::Point : State::Empty;
    if (newPoint) point = *newPoint;
}

void GeometricLocus::SetLine(const std::optional<BasicLine>& newLine)
{
    state = newLine ? State::Line : State::Empty;
    if (newLine) line = *newLine;
}

void GeometricLocus::IntersectPlane(const BasicPoint& through, const Vector3& normal)
{
    const Plane other = Plane::PlaneThroughPoint(through, normal);
    switch (state) {
    case State::Free:
        state = State::Plane;
        plane = other;
        break;
    case State::Empty: break;
    case State::Point:
        if (!other.Contains(point)) SetEmpty();
        break;
    case State::Line:
        if (!other.Contains(line)) SetPoint(other.IntersectLine(line));
        break;
    case State::Plane:
        if (!plane.IsCoincident(other)) SetLine(plane.IntersectPlane(other));
        break;
    }
}

void GeometricLocus::ConstrainToPlane(const Vector3& normal)
{
    if (state != State::Plane || !plane.GetNormal().IsParallel(normal))
        IntersectPlane(referencePoint, normal);
}

void GeometricLocus::IntersectPoint(const BasicPoint& other)
{
    if (!ClosestPointTo(other).IsCoincident(other))
        SetEmpty();
    else if (state != State::Point)
        SetPoint(other);
}

void GeometricLocus::IntersectLine(const BasicLine& other)
{
    if (state == State::Point) {
        if (!other.Contains(point)) SetEmpty();
    } else if (state == State::Line) {
        if (!line.IsCoincident(other)) SetPoint(line.Intersect(other));
    } else if (plane.Contains(other)) {
        SetLine(other);
    } else {
        SetPoint(plane.IntersectLine(other));
    }
}

void GeometricLocus::IntersectWith(const GeometricLocus& other)
{
    if (other.state == State::Free || state == State::Empty) return;
    if (state == State::Free)
        *this = other;
    else if (other.state == State::Empty)
        SetEmpty();
    else if (other.state == State::Point)
        IntersectPoint(other.point);
    else if (other.state == State::Line)
        IntersectLine(other.line);
    else if (referencePoint.IsCoincident(other.referencePoint))
        ConstrainToPlane(other.plane.GetNormal());
    else
        IntersectPlane(other.referencePoint, other.plane.GetNormal());
}

BasicPoint LocusPair::ClosestPointTo(const BasicPoint& p) const
{
    const BasicPoint onPrimary = primary.ClosestPointTo(p);
    const BasicPoint onAlternative = alternative.ClosestPointTo(p);
    if (!primary.IsFigure()) return onAlternative;
    if (!alternative.IsFigure()) return onPrimary;
    return p.DistanceTo(onPrimary) < p.DistanceTo(onAlternative) ? onPrimary : onAlternative;
}

bool LocusPair::IsEmpty() const
{
    return primary.GetState() == State::Empty && !alternative.IsFigure();
}

bool LocusPair::HasSinglePoint() const
{
    const bool primaryIsPoint = primary.GetState() == State::Point;
    const bool alternativeIsPoint = alternative.GetState() == State::Point;
    if (primaryIsPoint && alternativeIsPoint) return primary.GetPoint().IsCoincident(alternative.GetPoint());
    return (primaryIsPoint && !alternative.IsFigure()) || (alternativeIsPoint && !primary.IsFigure());
}

void LocusPair::IntersectWith(const LocusPair& other)
{
    if (alternative.GetState() != State::Free) {
        alternative.IntersectWith(other.primary);
    } else if (other.alternative.GetState() != State::Free) {
        alternative = primary;
        alternative.IntersectWith(other.alternative);
    }
    primary.IntersectWith(other.primary);
}

}  // namespace Kelvra
