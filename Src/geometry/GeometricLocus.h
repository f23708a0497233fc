#pragma once

#include "geometry/Plane.h"

namespace Kelvra {

/// The positions that a dragged node may take. It shrinks as constraints are added.
class GeometricLocus {
public:
    enum class State { Free = 0, Empty = 1, Point = 2, Line = 3, Plane = 4 };

    explicit GeometricLocus(const BasicPoint& referencePoint = {}) : referencePoint(referencePoint) {}

    State GetState() const { return state; }
    const BasicPoint& GetReferencePoint() const { return referencePoint; }
    // Each is meaningful in its own state only.
    const BasicPoint& GetPoint() const { return point; }
    const BasicLine& GetLine() const { return line; }
    const Plane& GetPlane() const { return plane; }

    /// A point, a line or a plane.
    bool IsFigure() const { return state != State::Free && state != State::Empty; }
    /// p itself when the locus is free or empty.
    BasicPoint ClosestPointTo(const BasicPoint& p) const;

    void SetEmpty() { state = State::Empty; }
    /// Empty when there is none.
    void SetPoint(const std::optional<BasicPoint>& newPoint);
    void SetLine(const std::optional<BasicLine>& newLine);

    void IntersectPlane(const BasicPoint& through, const Vector3& normal);
    /// Intersects with the plane through the reference point, unless the locus is a parallel plane.
    void ConstrainToPlane(const Vector3& normal);
    void IntersectWith(const GeometricLocus& other);

private:
    void IntersectPoint(const BasicPoint& other);
    void IntersectLine(const BasicLine& other);

    State state = State::Free;
    BasicPoint referencePoint;
    BasicPoint point;
    BasicLine line;
    Plane plane;
};

/// Two loci, either of which will do. A free alternative is not in use.
struct LocusPair {
    explicit LocusPair(const BasicPoint& referencePoint = {})
        : primary(referencePoint), alternative(referencePoint)
    {
    }

    /// The alternative's point on a tie.
    BasicPoint ClosestPointTo(const BasicPoint& p) const;
    bool IsEmpty() const;
    bool HasSinglePoint() const;
    void IntersectWith(const LocusPair& other);

    GeometricLocus primary;
    GeometricLocus alternative;
};

}  // namespace Kelvra
