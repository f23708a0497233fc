#pragma once

#include "geometry/BasicPoint.h"

#include <array>
#include <vector>

namespace Math {

/// The curve ((c0 t + c1) t + c2) t + c3 for t in [0, 1].
struct Cubic {
    Kelvra::Vector3 c0;
    Kelvra::Vector3 c1;
    Kelvra::Vector3 c2;
    Kelvra::Vector3 c3;

    Kelvra::BasicPoint Evaluate(double t) const { return ToPoint(((c0 * t + c1) * t + c2) * t + c3); }
    Kelvra::Vector3 Derivative(double t) const { return (c0 * (3.0 * t) + c1 * 2.0) * t + c2; }
};

/// The smooth path of a flexible duct through its control points, as a polyline with a frame at each point.
class CubicSpline {
public:
    enum class End { Start = 0, Finish = 1 };

    void Clear() { *this = {}; }
    void AddPoint(const Kelvra::BasicPoint& point) { controlPoints.push_back(point); }
    void SetPointArray(const std::vector<Kelvra::BasicPoint>& newPoints) { controlPoints = newPoints; }
    /// The tangent points out of the curve at either end, like a port. A zero vector sets no condition.
    void SetEndCondition(End end, const Kelvra::Vector3& tangent, const Kelvra::Vector3& normal);

    /// Chords stay within about 1 / precision of the curve. Needs two distinct control points.
    const std::vector<Kelvra::BasicPoint>& Tessellate(double precision);

    const std::vector<Kelvra::Vector3>& GetTangents() const { return tangents; }
    const std::vector<Kelvra::Vector3>& GetNormals() const { return normals; }

    // The directions point out of the curve. All four are zero while there is no curve.
    Kelvra::Vector3 GetStartDirection() const
    {
        return tangents.empty() ? Kelvra::Vector3() : -tangents.front();
    }
    Kelvra::Vector3 GetEndDirection() const { return tangents.empty() ? Kelvra::Vector3() : tangents.back(); }
    Kelvra::Vector3 GetStartNormal() const { return normals.empty() ? Kelvra::Vector3() : normals.front(); }
    Kelvra::Vector3 GetEndNormal() const { return normals.empty() ? Kelvra::Vector3() : normals.back(); }

private:
    struct EndCondition {
        Kelvra::Vector3 tangent;
        Kelvra::Vector3 normal;
    };

    std::vector<Cubic> Build() const;
    void TessellatePiece(double tolerance, const Cubic& piece);
    void SubdivideAdaptive(double tolerance, const Cubic& piece, double from, double to, int depth);
    void ComputeTangents(const std::vector<Cubic>& pieces);
    void TransportNormals();

    std::vector<Kelvra::BasicPoint> controlPoints;
    EndCondition start;
    EndCondition finish;
    std::vector<Kelvra::BasicPoint> points;
    std::vector<Kelvra::Vector3> tangents;
    std::vector<Kelvra::Vector3> normals;
};

}  // namespace Math
