/*
 * Derives a plane from a mode and a node's frame, and offers it to the host as origin and normal.
 * The constructor fixes the local axes; GetNormal then picks which of them the plane stands
 * across.
 */
#include "routing/planes/InputPlane.h"

#include "utility/input/HostInputPlane.h"

namespace Routing {

using Kelvra::Transformation;
using Kelvra::Vector3;

namespace {

/// The axis that spans an upright plane with the width direction.
Vector3 GetRiseAxis(const Vector3& along, const Vector3& across)
{
    // For a segment along X with its width along Y this gives Z. A segment without a plan
    // direction is itself the rise axis, as there is nothing level to cross.
    return along.IsZeroInPlan() ? along : along.InPlan().Normalized().Cross(across);
}

Transformation MakePlaneFrame(PlaneMode mode, const InputFrame& frame)
{
    // A level plane ignores the segment's axes and stays parallel to the global ones.
    if (mode == PlaneMode::Level) return Transformation::Translation(frame.origin.AsVector());

    const Vector3 along = frame.axis1.Normalized();
    const Vector3 across = frame.axis2.Normalized();
    const Vector3 xAxis = mode == PlaneMode::Vertical ? GetRiseAxis(along, across) : along;
    return Transformation::FromAxes(frame.origin, xAxis, across);
}

Vector3 GetLocalNormal(PlaneMode mode)
{
    switch (mode) {
    // Height shares its axes with Width and Perpendicular; only the normal differs, here the width
    // direction.
    case PlaneMode::Height: return Kelvra::UnitY;
    case PlaneMode::Perpendicular: return Kelvra::UnitX;
    default: return Kelvra::UnitZ;
    }
}

}  // namespace

InputPlane::InputPlane(PlaneMode mode, const InputFrame& frame)
    : mode(mode), transformation(MakePlaneFrame(mode, frame))
{
}

Vector3 InputPlane::GetNormal() const
{
    return transformation.VectorToGlobal(GetLocalNormal(mode));
}

bool InputPlane::Probe() const
{
    // Probing really sets the plane and then clears it, so after an accepted probe a plane has to
    // be applied again to be in force. A refused one clears nothing.
    const bool accepted = Apply();
    if (accepted) Utility::ClearHostInputPlane();
    return accepted;
}

bool InputPlane::Apply() const
{
    return Utility::SetHostInputPlane(transformation.ToGlobal({}), GetNormal());
}

}  // namespace Routing
