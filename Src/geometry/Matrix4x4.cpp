#include "geometry/Matrix4x4.h"

namespace Kelvra {
namespace {

Vector4 Direction(const Vector3& v)
{
    return {v.x, v.y, v.z, 0.0};
}

}  // namespace

Vector4 Vector4::MultiplyMatrix(const Matrix4x4& matrix) const
{
    const auto timesColumn = [&](double Vector4::*column) {
        return x * (matrix.Row(0).*column) + y * (matrix.Row(1).*column) + z * (matrix.Row(2).*column) +
               w * (matrix.Row(3).*column);
    };
    return {timesColumn(&Vector4::x), timesColumn(&Vector4::y), timesColumn(&Vector4::z),
            timesColumn(&Vector4::w)};
}

Matrix4x4::Matrix4x4(const Matrix3x3& axes, const Vector3& translation)
    : rows{Direction(axes.GetRow(0)), Direction(axes.GetRow(1)), Direction(axes.GetRow(2)),
           Vector4::FromPoint(ToPoint(translation))}
{
}

Matrix4x4 Matrix4x4::RotationY(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Matrix4x4(Matrix3x3({c, 0, -s}, UnitY, {s, 0, c}));
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const
{
    Matrix4x4 product = *this;
    for (Vector4& row : product.rows) row = row.MultiplyMatrix(other);
    return product;
}

BasicPoint Matrix4x4::Apply(const BasicPoint& p) const
{
    const Vector4 image = Vector4::FromPoint(p).MultiplyMatrix(*this);
    return {image.x / image.w, image.y / image.w, image.z / image.w};
}

Vector3 Matrix4x4::ApplyToVector(const Vector3& v) const
{
    const Vector4 image = Direction(v).MultiplyMatrix(*this);
    return {image.x, image.y, image.z};
}

}  // namespace Kelvra
