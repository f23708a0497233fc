#pragma once

#include "standin/script/picture/Projection.h"
#include "standin/solids/Body.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Standin {

/// What can be seen of some bodies, which may run through each other. All answers are in view space.
class VisibleSurfaces {
public:
    struct Patch {
        std::size_t body = 0;
        Coord3 normal;
        Polygon corners;
    };
    struct Edge {
        /// The nearer of the bodies that meet here.
        std::size_t body = 0;
        Line line;
    };

    VisibleSurfaces(const std::vector<const Body*>& bodies, const Projection& projection);
    ~VisibleSurfaces();

    /// Painted in this order, the patches leave the nearest surface on top everywhere.
    std::vector<Patch> GetPatches() const;
    /// Silhouettes, creases and the lines where bodies meet; never the seams between the cells of one body.
    std::vector<Edge> GetEdges() const;
    /// The pieces of a line in project coordinates that nothing hides.
    std::vector<Line> GetVisiblePieces(const Line& line) const;

private:
    struct Cells;

    Projection projection;
    std::unique_ptr<Cells> cells;
};

}  // namespace Standin
