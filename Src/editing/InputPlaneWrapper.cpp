/*
 * Builds a frame from an origin and a normal once, at construction, and sets the host's input
 * plane from it. The grid's axes come from elsewhere: from the transformation of the input CS that
 * `GetAxes` is handed.
 */
#include "editing/InputPlaneWrapper.h"

#include "utility/input/HostInputPlane.h"

namespace Editing {
namespace {

using namespace Kelvra;

/// The input plane's grid: how many lines lie beside each centre line, and how far apart, in metres.
constexpr int GridLineCount = 20;
constexpr double GridSpacing = 1.0;

Transformation MakePlaneFrame(const BasicPoint& origin, const Vector3& normal)
{
    // For a vertical normal the cross product with UnitZ would vanish and could not be normalised,
    // so the world axes serve instead.
    if (normal.IsVertical()) return Transformation::FromAxes(origin, UnitX, normal.z > 0.0 ? UnitY : -UnitY);

    const Vector3 level = UnitZ.Cross(normal);
    return Transformation::FromAxes(origin, normal.Cross(level).Normalized(), level.Normalized());
}

}  // namespace

InputPlaneWrapper::InputPlaneWrapper(const BasicPoint& origin, const Vector3& normal)
    : PlaneGrid(GridLineCount, GridSpacing), frame(MakePlaneFrame(origin, normal))
{
}

bool InputPlaneWrapper::SetHostInputPlane() const
{
    return Utility::SetHostInputPlane(GetOrigin(), frame.VectorToGlobal(UnitZ));
}

void InputPlaneWrapper::Update(const Utility::UserInteractor& interactor)
{
    Draw(*this, &interactor);
}

Routing::GridAxes InputPlaneWrapper::GetAxes(const Routing::IInputCS& inputCS) const
{
    // Dereferenced unchecked, so the input CS must have a transformation.
    const Transformation& plane = *inputCS.GetTransformation();
    return {plane.VectorToGlobal(UnitX), plane.VectorToGlobal(UnitY), plane.VectorToGlobal(UnitZ)};
}

}  // namespace Editing
