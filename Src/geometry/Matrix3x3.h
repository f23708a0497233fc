#pragma once

#include "geometry/Vector3.h"

#include <array>

namespace Kelvra {

/// A rotation, a frame (its axes are the rows) or a small linear system. The default is the zero matrix.
class Matrix3x3 {
public:
    Matrix3x3() = default;
    Matrix3x3(const Vector3& row0, const Vector3& row1, const Vector3& row2);

    static Matrix3x3 Identity() { return {UnitX, UnitY, UnitZ}; }
    /// For row vectors.
    static Matrix3x3 RotationX(double angle);
    /// For row vectors.
    static Matrix3x3 RotationZ(double angle);
    /// For column vectors, about a unit axis.
    static Matrix3x3 RotationAboutAxis(const Vector3& axis, double angle);
    static Matrix3x3 OuterProduct(const Vector3& a, const Vector3& b) { return {b * a.x, b * a.y, b * a.z}; }
    static Matrix3x3 CrossProductMatrix(const Vector3& v);
    /// Takes a column vector to its part along the unit vector a, when it is split along a and the unit
    /// vector b. Zero when the two are parallel.
    static Matrix3x3 ObliqueProjection(const Vector3& a, const Vector3& b);
    static Matrix3x3 FromAxisPair(const Vector3& xAxis, const Vector3& yAxis)
    {
        return {xAxis, yAxis, xAxis.Cross(yAxis)};
    }

    double& At(unsigned row, unsigned column) { return cells[row % 3][column % 3]; }
    double At(unsigned row, unsigned column) const { return cells[row % 3][column % 3]; }
    Vector3 GetRow(unsigned row) const { return {At(row, 0), At(row, 1), At(row, 2)}; }
    std::array<Vector3, 2> GetAxisPair() const { return {GetRow(0), GetRow(1)}; }

    Matrix3x3 operator+(const Matrix3x3& other) const;
    Matrix3x3 operator-(const Matrix3x3& other) const { return *this + other * -1.0; }
    Matrix3x3 operator*(double factor) const;
    Matrix3x3 operator*(const Matrix3x3& other) const;
    /// This matrix times v as a column.
    Vector3 MultiplyVector(const Vector3& v) const;

    double Determinant() const;
    double Cofactor(unsigned row, unsigned column) const;
    bool IsEqual(const Matrix3x3& other) const { return (*this - other).IsZero(); }
    bool IsZero() const;

    Matrix3x3& Transpose();
    /// A singular matrix becomes the identity.
    Matrix3x3& Invert();
    void SwapRows(unsigned a, unsigned b);
    /// Clears columns 0 and 1 below the diagonal. False when one of them has no pivot.
    bool EliminateForward();

private:
    unsigned FindPivot(unsigned column) const;

    std::array<std::array<double, 3>, 3> cells{};
};

}  // namespace Kelvra
