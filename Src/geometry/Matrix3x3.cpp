#include "geometry/Matrix3x3.h"

#include <utility>

namespace Kelvra {

Matrix3x3::Matrix3x3(const Vector3& row0, const Vector3& row1, const Vector3& row2)
    : cells{{{row0.x, row0.y, row0.z}, {row1.x, row1.y, row1.z}, {row2.x, row2.y, row2.z}}}
{
}

Matrix3x3 Matrix3x3::RotationX(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {UnitX, {0, c, s}, {0, -s, c}};
}

Matrix3x3 Matrix3x3::RotationZ(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {{c, s, 0}, {-s, c, 0}, UnitZ};
}

Matrix3x3 Matrix3x3::RotationAboutAxis(const Vector3& axis, double angle)
{
    const double c = std::cos(angle);
    return Identity() * c + CrossProductMatrix(axis) * std::sin(angle) + OuterProduct(axis, axis) * (1.0 - c);
}

Matrix3x3 Matrix3x3::CrossProductMatrix(const Vector3& v)
{
    return {{0, -v.z, v.y}, {v.z, 0, -v.x}, {-v.y, v.x, 0}};
}

Matrix3x3 Matrix3x3::ObliqueProjection(const Vector3& a, const Vector3& b)
{
    const double cosine = a.Dot(b);
    const double sineSquared = 1.0 - cosine * cosine;
    if (IsZeroWithin(sineSquared)) return {};
    return (OuterProduct(a, a) - OuterProduct(a, b) * cosine) * (1.0 / sineSquared);
}

Matrix3x3 Matrix3x3::operator+(const Matrix3x3& other) const
{
    return {GetRow(0) + other.GetRow(0), GetRow(1) + other.GetRow(1), GetRow(2) + other.GetRow(2)};
}

Matrix3x3 Matrix3x3::operator*(double factor) const
{
    return {GetRow(0) * factor, GetRow(1) * factor, GetRow(2) * factor};
}

Matrix3x3 Matrix3x3::operator*(const Matrix3x3& other) const
{
    return {GetRow(0).MultiplyMatrix(other), GetRow(1).MultiplyMatrix(other),
            GetRow(2).MultiplyMatrix(other)};
}

Vector3 Matrix3x3::MultiplyVector(const Vector3& v) const
{
    return {GetRow(0).Dot(v), GetRow(1).Dot(v), GetRow(2).Dot(v)};
}

double Matrix3x3::Determinant() const
{
    return GetRow(0).Dot(GetRow(1).Cross(GetRow(2)));
}

double Matrix3x3::Cofactor(unsigned row, unsigned column) const
{
    // Indices wrap round, and the minor taken in cyclic order already has the cofactor's sign.
    return At(row + 1, column + 1) * At(row + 2, column + 2) -
           At(row + 1, column + 2) * At(row + 2, column + 1);
}

bool Matrix3x3::IsZero() const
{
    return GetRow(0).IsZero() && GetRow(1).IsZero() && GetRow(2).IsZero();
}

Matrix3x3& Matrix3x3::Transpose()
{
    std::swap(At(0, 1), At(1, 0));
    std::swap(At(0, 2), At(2, 0));
    std::swap(At(1, 2), At(2, 1));
    return *this;
}

Matrix3x3& Matrix3x3::Invert()
{
    const double determinant = Determinant();
    if (IsZeroWithin(determinant)) return *this = Identity();

    Matrix3x3 inverse;
    for (unsigned row = 0; row < 3; ++row)
        for (unsigned column = 0; column < 3; ++column)
            inverse.At(row, column) = Cofactor(column, row) / determinant;
    return *this = inverse;
}

void Matrix3x3::SwapRows(unsigned a, unsigned b)
{
    std::swap(cells[a % 3], cells[b % 3]);
}

unsigned Matrix3x3::FindPivot(unsigned column) const
{
    unsigned best = column;
    for (unsigned row = column + 1; row < 3; ++row)
        if (IsGreaterWithin(std::abs(At(row, column)), std::abs(At(best, column)))) best = row;
    return best;
}

bool Matrix3x3::EliminateForward()
{
    for (unsigned pivot = 0; pivot < 2; ++pivot) {
        if (IsZeroWithin(At(pivot, pivot))) {
            const unsigned best = FindPivot(pivot);
            if (IsZeroWithin(At(best, pivot))) return false;
            SwapRows(pivot, best);
        }
        for (unsigned row = pivot + 1; row < 3; ++row) {
            // An entry is cleared however small it is. For two lines a hair off level whose points lie far
            // apart in height, the row of heights has small entries but a large right-hand side: left
            // standing, it would part lines that meet.
            if (At(row, pivot) == 0.0) continue;
            const double factor = At(row, pivot) / At(pivot, pivot);
            for (unsigned column = pivot; column < 3; ++column) At(row, column) -= factor * At(pivot, column);
        }
    }
    return true;
}

}  // namespace Kelvra
