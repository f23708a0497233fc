#pragma once

#include "geometry/Vector3.h"
#include "topology/ConnectionType.h"
#include "utility/References.h"
#include "utility/input/IFilter.h"

namespace Routing {

class FlexRouteSegments;

/// Shapes the end of a flexible route after the matching port under the cursor: the curve arrives along the
/// port's axis, or runs on through the flexible duct that owns it. The point itself stays.
class FlexCorrectionFilter : public Utility::IFilter {
public:
    FlexCorrectionFilter(FlexRouteSegments& path, double width,
                         const Topology::ConnectionType& connectionType);

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    void Reset();
    bool Matches(const Utility::ConstPortRef& port) const;
    void AimAt(const Utility::ConstPortRef& port, const Kelvra::Vector3& lastLeg);

    FlexRouteSegments& path;
    double width;
    Topology::ConnectionType connectionType;
    Utility::ConstPortRef lastPort;
};

}  // namespace Routing
