#pragma once

#include "routing/path/RouteSegments.h"
#include "topology/Port.h"

#include <vector>

namespace Routing {

/// The clicked path of a flexible duct, whose nodes are the control points of a curve.
class FlexRouteSegments : public RouteSegments {
public:
    using Points = std::vector<Kelvra::BasicPoint>;

    void SetStartPoint(const Kelvra::BasicPoint& point) override;
    void Append(std::unique_ptr<Segment> segment, int alignment) override;
    /// Always adds a segment: every click is a control point.
    bool ExtendLastSegment(SectionBox& frame, const SectionDescriptor& section, int alignment) override;
    std::unique_ptr<Segment> RemoveLast() override;
    Kelvra::BasicPoint GetCurrentNode(int alignment) const override;

    /// The points of a duct that the route continues. Ignored once the path has more than its start point.
    void SetInitialPoints(const Points& points);
    const Points& GetControlPoints() const { return controlPoints; }

    // The tail is borrowed from a flexible duct under the cursor, through which the route would run on.
    void AppendTail(const Points& points) { tail = points; }
    void CutTail() { tail.clear(); }
    bool HasTail() const { return !tail.empty(); }
    /// The control points, then the tail.
    Points GetCurvePoints() const;

    // How the curve leaves its ends. The directions point out of it; zero vectors leave an end free.
    const Topology::PortAxes& GetStartAxes() const { return startAxes; }
    const Topology::PortAxes& GetEndAxes() const { return endAxes; }
    void SetStartAxes(const Topology::PortAxes& axes) { startAxes = axes; }
    void SetEndAxes(const Topology::PortAxes& axes) { endAxes = axes; }

private:
    void AppendPoint(const Kelvra::BasicPoint& point);

    Points controlPoints;
    Points tail;
    Topology::PortAxes startAxes;
    Topology::PortAxes endAxes;
};

}  // namespace Routing
