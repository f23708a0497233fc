#pragma once

#include "geometry/BasicLine.h"
#include "routing/path/SectionBox.h"
#include "utility/input/IFilter.h"

namespace UI {
class StatusBarPrompt;
}

namespace Routing {

class CurrentRoutingData;
class RouteSegments;
struct RoutingLoopContext;

/// When a round run is clicked along an off-centre anchor and changes its slope at a corner, the centre lines
/// pass each other and no bend could join them. This filter moves the new segment, its start included, until
/// they meet, or refuses the position.
class AlignmentFilter : public Utility::IFilter {
public:
    AlignmentFilter(const RoutingLoopContext& context, const RouteSegments& path);

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    bool Applies(const Kelvra::BasicPoint& point) const;
    SectionBox MakeBox(const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to) const;
    Kelvra::BasicLine GetPreviousCentreLine() const;
    bool BringCentreLinesTogether(const Kelvra::BasicLine& previousAxis, Kelvra::BasicPoint& previous,
                                  Kelvra::BasicPoint& point) const;
    void ClearMessage();

    const RouteSegments& path;
    const CurrentRoutingData& routingData;
    UI::StatusBarPrompt& prompt;
};

}  // namespace Routing
