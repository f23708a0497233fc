#pragma once

#include "geometry/BasicPoint.h"
#include "objectmodel/parameters/ElementParams.h"
#include "utility/References.h"

#include <optional>
#include <vector>

struct PolygonDetails;

namespace Routing {

/// Lays a whole level run along a drawn polyline, with the current routing settings.
class PolygonRoute {
public:
    PolygonRoute();

    /// The new elements, outside the project: the straights, then the bends. None when the polyline doubles
    /// back on itself, or when a bend would reach past the ends of both sides that it lies on. A side that is
    /// too short for its bends is left open.
    std::vector<Utility::MEPObjectRef> Route(const PolygonDetails& polygon);

private:
    using Points = std::vector<Kelvra::BasicPoint>;
    using Objects = std::vector<Utility::MEPObjectRef>;

    std::optional<Points> CollectPoints(const PolygonDetails& polygon) const;
    Points ToCentreLine(const Points& drawn) const;
    Kelvra::BasicPoint CentreFromReferencePoint(const Kelvra::Vector3& side,
                                                const Kelvra::BasicPoint& point) const;
    Objects CreateBends(const Points& points) const;
    Utility::MEPObjectRef CreateCornerBend(const Kelvra::BasicPoint& previous,
                                           const Kelvra::BasicPoint& corner,
                                           const Kelvra::BasicPoint& next) const;
    void JoinBends(const Objects& bends, const Points& points);
    void JoinPorts(const Utility::PortRef& from, const Utility::PortRef& to);
    Objects JoinPortToPoint(const Utility::PortRef& port, const Kelvra::BasicPoint& point);
    void CreateStraightBetween(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to);
    Objects CreateStraights(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to,
                            const Kelvra::Vector3& direction, const Kelvra::Vector3& widthDirection);

    const CurrentRoutingData& routingData;
    Utility::RigidSegmentParams straightParams;
    double minimumStraightLength = 0.0;
    double elevation;
    Objects created;
};

}  // namespace Routing
