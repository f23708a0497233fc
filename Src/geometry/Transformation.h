#pragma once

#include "geometry/Matrix4x4.h"

namespace Kelvra {

/// A local frame in the model: the matrix from local to global coordinates, paired with its inverse.
class Transformation {
public:
    /// When a frame that follows a new direction turns in plan before it tilts.
    enum class PlanTurn { Always, UnlessPerpendicularToY };

    Transformation() = default;

    static Transformation RotationX(double angle);
    static Transformation RotationZ(double angle);
    static Transformation Translation(const Vector3& step);
    /// The frame at `from` whose x axis points to `to` and whose y axis is level.
    static Transformation AlongPoints(const BasicPoint& from, const BasicPoint& to);
    /// The axes are taken as they are, and z = x cross y.
    static Transformation FromAxes(const BasicPoint& origin, const Vector3& xAxis, const Vector3& yAxis);

    /// This transformation first, then the other.
    Transformation Compose(const Transformation& other) const
    {
        return {forward * other.forward, other.inverse * inverse};
    }

    /// The frame at the origin whose x axis is the direction, with this frame's y axis carried along.
    Transformation FrameAlongDirection(const BasicPoint& origin, const Vector3& direction,
                                       PlanTurn planTurn) const;

    [[nodiscard]] BasicPoint ToGlobal(const BasicPoint& p) const { return forward.Apply(p); }
    [[nodiscard]] BasicPoint ToLocal(const BasicPoint& p) const { return inverse.Apply(p); }
    [[nodiscard]] Vector3 VectorToGlobal(const Vector3& v) const { return forward.ApplyToVector(v); }
    [[nodiscard]] Vector3 VectorToLocal(const Vector3& v) const { return inverse.ApplyToVector(v); }

private:
    Transformation(const Matrix4x4& forward, const Matrix4x4& inverse) : forward(forward), inverse(inverse) {}

    Matrix4x4 forward = Matrix4x4::Identity();
    Matrix4x4 inverse = Matrix4x4::Identity();
};

}  // namespace Kelvra
