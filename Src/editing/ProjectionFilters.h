#pragma once

#include "geometry/BasicPoint.h"
#include "utility/input/IFilter.h"

namespace Editing {

/// Holds the point at one elevation.
class XYPlaneFilter : public Utility::IFilter {
public:
    explicit XYPlaneFilter(double elevation) : elevation(elevation) {}

    void Filter(Kelvra::BasicPoint&, Kelvra::BasicPoint& point) override { point.z = elevation; }

private:
    double elevation;
};

/// Holds the point straight above or below the previous one.
class ZLineFilter : public Utility::IFilter {
public:
    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override
    {
        point = {previous.x, previous.y, point.z};
    }
};

}  // namespace Editing
