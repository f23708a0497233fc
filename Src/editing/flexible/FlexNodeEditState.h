#pragma once

#include "geometry/BasicPoint.h"
#include "topology/Port.h"
#include "utility/References.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace Editing {

/// The flexible duct that a drag would leave if it ended at the present position.
struct FlexPath {
    std::vector<Kelvra::BasicPoint> points;
    /// The control point that is dragged.
    std::size_t editedIndex = 0;
    /// How the start and the end must lie to meet what they connect to. A free end takes the curve's
    /// direction.
    std::array<std::optional<Topology::PortAxes>, 2> endAxes;
    /// What the dragged end is to be connected to.
    ConstPortRef targetPort;
    /// The duct whose control points have been joined on at the dragged end.
    ConstMEPObjectRef ductToMerge;

    Kelvra::BasicPoint& GetEditedPoint() { return points[editedIndex]; }
    /// The control point that many places after the dragged one; nothing beyond the ends.
    std::optional<Kelvra::BasicPoint> GetPointBeside(int steps) const;
    /// The control point next to the dragged one on which `point` lies, in space or else in plan.
    std::optional<Kelvra::BasicPoint> FindNeighbourAt(const Kelvra::BasicPoint& point, bool in3D,
                                                      double tolerance) const;
    void RemoveEditedPoint();
};

/// What a flexible node action, its filters and its drawer share during the input.
class FlexNodeEditState {
public:
    /// `editedEndPort` is the duct's port at the dragged point, and null for an inner point.
    FlexNodeEditState(const FlexPath& initial, const ConstPortRef& editedEndPort)
        : path(initial), editedEndPort(editedEndPort), saved(initial)
    {
    }

    /// Continues the path beyond its dragged end with the points of another duct, given in the path's order.
    void JoinPath(const ConstMEPObjectRef& duct, const std::vector<Kelvra::BasicPoint>& points);
    /// Takes a join back.
    void RestoreSaved();

    FlexPath path;
    const ConstPortRef editedEndPort;

private:
    FlexPath saved;
};

}  // namespace Editing
