#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"

namespace Modra {

enum class ProjectionType { Parallel = 0, Perspective = 1 };

/// The camera of the 3D window, as it was when the host was asked.
class Camera {
public:
    Camera(ProjectionType projection, VM::Coord3 viewPoint, VM::Coord3 viewVector, VM::Coord2 windowScale)
        : projection(projection), viewPoint(viewPoint), viewVector(viewVector), windowScale(windowScale)
    {
    }

    ProjectionType GetProjectionType() const { return projection; }
    VM::Coord3 GetViewPoint() const { return viewPoint; }
    /// The unit direction in which the camera looks.
    VM::Coord3 GetViewVector() const { return viewVector; }
    /// The magnification of a parallel view, across and up the window.
    VM::Coord2 GetWindowScale() const { return windowScale; }

    VM::Coord3 PointScreen2Model(const VM::Coord3& screenPoint) const;

private:
    ProjectionType projection;
    VM::Coord3 viewPoint;
    VM::Coord3 viewVector;
    VM::Coord2 windowScale;
};

struct LinePiece {
    VM::Coord3 from;
    VM::Coord3 to;
};

/// The model as the 3D window shows it. Only the host looks inside.
class Sight;

/// The pieces of the model-space `lines` that the model does not hide, in screen coordinates.
VM::Array<LinePiece> HideLinesWithModel(const Sight& sight, const VM::Array<LinePiece>& lines);

}  // namespace Modra
