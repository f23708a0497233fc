#pragma once

#include "geometry/BasicPoint.h"
#include "objectmodel/Refs.h"
#include "routing/feedback/FeedbackDrawContext.h"
#include "utility/input/IDrawer.h"
#include "utility/input/IFilter.h"

#include <array>
#include <optional>
#include <vector>

// The input of the first leg out of a level port.
namespace Routing {

class CurrentRoutingData;
class PreRoutingChain;

/// A turn that the first leg may take; going straight on is the one without angle and leg.
struct StandardBend {
    double angle = 0.0;
    double legLength = 0.0;  ///< from port 0 to the corner
};

/// The standard bend angles of the preferences in the current routing size, and then straight on.
std::vector<StandardBend> GetStandardBends(const CurrentRoutingData& routingData);

/// A standard bend that stands on a port and sends the run through a given point.
struct BendMatch {
    /// The first that does.
    static std::optional<BendMatch> Match(const std::vector<StandardBend>& bends,
                                          const Topology::ConstPortRef& port,
                                          const Kelvra::BasicPoint& point);

    StandardBend bend;
    Kelvra::BasicPoint corner;
};

/// Gives a point in the floor plan its height: that of the port under the cursor, or the routing elevation.
class LocalCorrectionFilter : public Utility::IFilter {
public:
    explicit LocalCorrectionFilter(const CurrentRoutingData& settings);

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    bool isFloorPlan;
    const CurrentRoutingData& routingData;
};

/// Draws the start chain, and the bend and straight that a click would add; off the standard angles, a line.
class Drawer : public Utility::IDrawer {
public:
    Drawer(const CurrentRoutingData& settings, const PreRoutingChain& startChain,
           const std::vector<StandardBend>& standardBends);

    void Draw(const Kelvra::BasicPoint& previous, const Kelvra::BasicPoint& cursor) override;

private:
    using Ring = std::array<Kelvra::BasicPoint, 4>;

    std::optional<BendMatch> FindBendForCursor(const Kelvra::BasicPoint& cursor) const;
    Ring GetSectionRing(const Kelvra::BasicPoint& centre, const Kelvra::Vector3& direction) const;
    static void DrawBox(const Ring& from, const Ring& to);

    const CurrentRoutingData& routingData;
    const PreRoutingChain& chain;
    const std::vector<StandardBend>& bends;
    FeedbackDrawContext drawContext;
};

}  // namespace Routing
