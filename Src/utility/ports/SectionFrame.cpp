#include "utility/ports/SectionFrame.h"

#include "geometry/Transformation.h"
#include "topology/Port.h"

#include <cmath>
#include <utility>

namespace Utility {
namespace {

using Kelvra::Transformation;
using Kelvra::Vector3;

Vector3 SnappedUnit(Vector3 vector)
{
    return vector.Normalize().SnapToAxis();
}

/// Whether a turn from the section's axis to the direction goes about its width or about its height.
bool TurnsAboutASide(const SectionFrame& section, const Vector3& direction)
{
    return direction.IsPerpendicular(section.widthVector) ||
           direction.IsPerpendicular(section.widthVector.Cross(section.axis));
}

}  // namespace

SectionFrame::SectionFrame(const Vector3& widthDirection, const Vector3& axisDirection,
                           const SectionSize& size)
    : widthVector(widthDirection),
      axis(axisDirection),
      width(size.width),
      height(size.height),
      shape(size.shape)
{
}

SectionFrame::SectionFrame(const ConstPortRef& port, bool makeLevel)
    : SectionFrame(port->GetWidthDirection(), port->GetDirection(), port->GetSize())
{
    if (makeLevel) MakeWidthVectorLevel();
}

void SectionFrame::SwapWidthAndHeight()
{
    std::swap(width, height);
}

bool SectionFrame::IsCompatible(const SectionFrame& other) const
{
    if (!axis.IsParallel(other.axis)) return false;
    return IsRound() || other.IsRound() || widthVector.IsParallel(other.widthVector) ||
           widthVector.IsPerpendicular(other.widthVector);
}

bool SectionFrame::AreWidthVectorsCompatible(const SectionFrame& other) const
{
    return IsRound() || other.IsRound() ||
           (TurnsAboutASide(other, axis) && TurnsAboutASide(*this, other.axis));
}

bool SectionFrame::IsOrientationCompatible(const SectionFrame& other) const
{
    return AreWidthVectorsCompatible(other);
}

bool SectionFrame::IsSameSize(const SectionFrame& other) const
{
    if (!IsCompatible(other)) return false;
    SectionFrame own = *this;
    SectionFrame theirs = other;
    own.AlignWidthVectorTo(theirs);
    theirs.AlignWidthVectorTo(own);
    return own.width == theirs.width && own.height == theirs.height && own.shape == theirs.shape;
}

bool SectionFrame::NeedsTransitionTo(const SectionFrame& other) const
{
    if (IsRound() || other.IsRound()) return GetSize() != other.GetSize();
    if (!IsOrientationCompatible(other)) return false;
    SectionFrame turned = *this;
    turned.RotateAxisTo(other.axis);
    return turned.Differs(other);
}

bool SectionFrame::AlignWidthVectorTo(const SectionFrame& other)
{
    if (!IsCompatible(other)) return false;
    if (!IsRound()) {
        if (!widthVector.IsPerpendicular(other.widthVector)) return false;
        SwapWidthAndHeight();
    }
    widthVector = other.widthVector;
    return true;
}

void SectionFrame::MakeWidthVectorLevel()
{
    if (Kelvra::IsZeroWithin(widthVector.z)) return;
    SwapWidthAndHeight();
    widthVector = GetWidthDirection(axis);
}

void SectionFrame::RotateAxisTo(const Vector3& direction)
{
    const Vector3 along = SnappedUnit(axis);
    const Vector3 pivot = along.Cross(direction);
    if (pivot.IsZero()) return;

    const Transformation plane =
        Transformation::FromAxes({}, along, SnappedUnit(SnappedUnit(pivot).Cross(along)));
    const Transformation turn = Transformation::RotationZ(axis.AngleTo(direction));
    for (Vector3* vector : {&widthVector, &axis})
        *vector = plane.VectorToGlobal(turn.VectorToGlobal(plane.VectorToLocal(*vector)));
}

SectionFrame SectionFrame::OrientedAlong(const SectionFrame& other) const
{
    SectionFrame oriented = *this;
    if (IsRound()) {
        oriented.widthVector = other.widthVector;
        if (!axis.IsParallel(other.axis)) oriented.axis = other.axis;
    } else if (AreWidthVectorsCompatible(other)) {
        oriented.RotateAxisTo(other.axis);
        oriented.MakeWidthVectorLevel();
    }
    return oriented;
}

Vector3 GetWidthDirection(const Vector3& axis)
{
    const double azimuth = axis.GetAzimuth();
    return {std::sin(azimuth), -std::cos(azimuth), 0.0};
}

}  // namespace Utility
