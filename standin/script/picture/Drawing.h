#pragma once

#include "standin/script/picture/Scene.h"

#include <string>

namespace Standin {

struct Viewpoint {
    std::string title;
    Coord3 direction{0, 0, -1};
    /// A plan has a coordinate grid, and shows the services over the construction whatever their heights.
    bool isPlan = true;
};

/// The scene as an SVG sheet with a scale and a legend.
std::string DrawScene(const Scene& scene, const Viewpoint& viewpoint);

}  // namespace Standin
