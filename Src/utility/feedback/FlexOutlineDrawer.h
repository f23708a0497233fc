#pragma once

#include "geometry/CubicSpline.h"

#include <vector>

namespace Utility {

/// Draws a flexible duct as feedback: a square wire tube around the curve through its control points.
class FlexOutlineDrawer {
public:
    /// With `hideLines`, what the 3D view hides is left out.
    FlexOutlineDrawer(const std::vector<Kelvra::BasicPoint>& points, double width, bool hideLines);

    /// The direction points out of the duct. An end without a frame is free to point anywhere.
    void SetStartFrame(const Kelvra::Vector3& direction, const Kelvra::Vector3& widthDirection);
    void SetEndFrame(const Kelvra::Vector3& direction, const Kelvra::Vector3& widthDirection);

    void DrawPath();

private:
    Math::CubicSpline curve;
    double halfWidth;
    bool hideLines;
};

}  // namespace Utility
