#pragma once

#include "routing/filters/GeneralFilter.h"

namespace Routing {

class FlexRouteSegments;

/// Keeps the control points of a flexible duct apart, and its path from folding back or growing too long.
class FlexibleRouteFilter : public GeneralFilter {
public:
    FlexibleRouteFilter(const RoutingLoopContext& context, FlexRouteSegments& flexiblePath);

protected:
    bool IsFirstSegment() const override;
    double GetMinimumFirstLength() const override { return connectorLength; }
    void ApplyRules() override;

private:
    FlexRouteSegments& flexiblePath;
    double connectorLength;  ///< Of both ends together.
};

}  // namespace Routing
