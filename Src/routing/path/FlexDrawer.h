#pragma once

#include "utility/input/IDrawer.h"

namespace Routing {

class FlexRouteSegments;

/// Shows the flexible duct as it would be if the user clicked now.
class FlexDrawer : public Utility::IDrawer {
public:
    FlexDrawer(const FlexRouteSegments& path, double width);

    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;

private:
    const FlexRouteSegments& path;
    double width;
    bool in3D;
};

}  // namespace Routing
