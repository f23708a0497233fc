#pragma once

#include "geometry/BasicPoint.h"
#include "geometry/Matrix3x3.h"

namespace Kelvra {

class Matrix4x4;

/// A point (w = 1) or a direction (w = 0) in homogeneous coordinates.
struct Vector4 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;

    static Vector4 FromPoint(const BasicPoint& p) { return {p.x, p.y, p.z, 1.0}; }
    /// This vector as a row, times the matrix.
    Vector4 MultiplyMatrix(const Matrix4x4& matrix) const;
};

/// A homogeneous transformation of row vectors: the translation sits in row 3. The default is the zero
/// matrix.
class Matrix4x4 {
public:
    Matrix4x4() = default;
    explicit Matrix4x4(const Matrix3x3& axes, const Vector3& translation = {});

    static Matrix4x4 Identity() { return Matrix4x4(Matrix3x3::Identity()); }
    static Matrix4x4 RotationX(double angle) { return Matrix4x4(Matrix3x3::RotationX(angle)); }
    static Matrix4x4 RotationY(double angle);
    static Matrix4x4 RotationZ(double angle) { return Matrix4x4(Matrix3x3::RotationZ(angle)); }
    static Matrix4x4 Translation(const Vector3& step) { return Matrix4x4(Matrix3x3::Identity(), step); }

    const Vector4& Row(unsigned index) const { return rows[index % 4]; }

    /// This transformation first, then the other.
    Matrix4x4 operator*(const Matrix4x4& other) const;

    BasicPoint Apply(const BasicPoint& p) const;
    Vector3 ApplyToVector(const Vector3& v) const;

private:
    std::array<Vector4, 4> rows{};
};

}  // namespace Kelvra
