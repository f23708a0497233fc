/*
 * Turns a section box into the twelve edges of its wire frame, three for each corner of the
 * section.
 */
#include "routing/feedback/BoxOutline.h"

#include <array>

#include "routing/path/SectionBox.h"

namespace Routing {

std::vector<Utility::Sector3D> GetBoxOutline(const SectionBox& box)
{
    // The order goes round the section, so neighbours in the array share a side; the modulo below
    // joins the last corner to the first.
    constexpr std::array Corners{Anchor::At(0, 0), Anchor::At(0, 2), Anchor::At(2, 2), Anchor::At(2, 0)};

    std::vector<Utility::Sector3D> outline;
    for (std::size_t side = 0; side < Corners.size(); ++side) {
        const int corner = Corners[side];
        const int next = Corners[(side + 1) % Corners.size()];
        outline.push_back({box.GetStart(corner), box.GetEnd(corner)});
        outline.push_back({box.GetStart(next), box.GetStart(corner)});
        outline.push_back({box.GetEnd(next), box.GetEnd(corner)});
    }
    return outline;
}

}  // namespace Routing
