#pragma once

#include <utility>
#include <vector>

#include "objectmodel/Refs.h"

namespace Routing {

class OneClick;

/// Asks for the first point of a route. When the host is set to polygon input, it also lets the user draw
/// the whole route from there and builds its elements.
class PolygonRouteInput {
public:
    enum class Outcome { Polygon = 0, Aborted = -1, SingleClick = -2 };

    explicit PolygonRouteInput(OneClick& click) : click(click) {}

    /// A polygon that the user abandons brings the first pick back.
    Outcome Run();
    /// Hands over the polygon's elements, which are outside the project. A refused polygon has none.
    std::vector<ObjectModel::MEPObjectRef> TakeObjects() { return std::exchange(objects, {}); }

private:
    OneClick& click;
    std::vector<ObjectModel::MEPObjectRef> objects;
};

}  // namespace Routing
