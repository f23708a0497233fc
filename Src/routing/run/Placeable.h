#pragma once

#include <optional>
#include <vector>

#include "geometry/BasicPoint.h"
#include "objectmodel/Refs.h"
#include "routing/palette/RoutingUIControl.h"
#include "routing/run/PlacementContext.h"
#include "utility/ports/MepPortPair.h"

namespace Routing {

class OneClick;
struct EnteredRoute;

/// One run of the routing tool, from the first click to the committed route. The route's elements are made
/// outside the project, which changes only in the one undo step at the end.
class Placeable {
public:
    void Place();

private:
    bool RequireLibraryParts() const;
    void RouteFromClick(const OneClick& click);
    /// Holds null for a start in empty space, and nothing when the run must end.
    std::optional<Topology::PortRef> FindStartPort(const OneClick& click);
    /// False when the user gave up.
    bool EnterRoute(const Kelvra::BasicPoint& startPoint, EnteredRoute& route);

    void Commit(EnteredRoute& route);
    /// Makes the changes that both ends have put off, and answers the ends of the whole run.
    Utility::MepPortPair JoinRoutePieces(EnteredRoute& route);
    void NotifyTouchedObjects() const;
    void AddRunToProject(const Utility::MepPortPair& run, const Topology::PortRef& start,
                         const Topology::PortRef& target) const;
    void CommitPolygonRoute(const std::vector<ObjectModel::MEPObjectRef>& objects);

    PlacementContext context;
    /// Outlives `Place`, because it frees the palette when it hears that the tool is idle.
    std::optional<RoutingUIControlHolder> paletteControl;
};

}  // namespace Routing
