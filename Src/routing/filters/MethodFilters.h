#pragma once

#include "utility/input/IFilter.h"

// The point filters that carry out the construction methods.
namespace Routing {

struct RoutingLoopContext;

/// Under a constant slope, lifts the node by the slope angle.
class PitchFilter : public Utility::IFilter {
public:
    explicit PitchFilter(const RoutingLoopContext& context) : context(context) {}

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    const RoutingLoopContext& context;
};

/// Under a vertical rise, puts the node straight above or below the previous one, at the cursor's height.
class VerticalRiseFilter : public Utility::IFilter {
public:
    explicit VerticalRiseFilter(const RoutingLoopContext& context) : context(context) {}

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    const RoutingLoopContext& context;
};

/// The last filter. It moves nothing, but tells the routing settings the height or the slope that came out,
/// and warns when routing could not go on from the node.
class UpdateFilter : public Utility::IFilter {
public:
    explicit UpdateFilter(const RoutingLoopContext& context) : context(context) {}

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    const RoutingLoopContext& context;
};

}  // namespace Routing
