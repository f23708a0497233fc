#pragma once

#include "geometry/BasicPoint.h"
#include "utility/References.h"
#include "utility/input/IFilter.h"

#include <optional>

namespace Routing {

struct RoutingLoopContext;

/// Gives the node its height: that of the port or segment under the cursor, or else the input plane's. Since
/// connections are made centre to centre, the alignment is the centre for as long as the cursor rests there.
class CorrectionFilter : public Utility::IFilter {
public:
    /// The port from which the route starts, if any, is not taken for a target.
    CorrectionFilter(const RoutingLoopContext& context, const Utility::ConstPortRef& startPort);

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;
    /// Whether the latest point took its height from an element.
    bool IsPlacedOnElement() const { return placedOnElement; }

private:
    struct CursorPick;

    std::optional<double> FindElementHeight(const CursorPick& pick, const Kelvra::BasicPoint& point) const;
    void SwitchAlignment(const CursorPick& pick);

    const RoutingLoopContext& context;
    Utility::ConstPortRef startPort;
    bool inFloorPlan;
    bool placedOnElement = false;
    std::optional<int> savedAlignment;
};

}  // namespace Routing
