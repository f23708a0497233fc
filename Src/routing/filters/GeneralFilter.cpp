/*
 * Runs the pass that a cursor move takes through a domain's rules. Filter opens a fresh leg, has
 * the derived class check or correct it, and turns the outcome into a point; when that fails, the
 * last accepted leg takes its place. The filter also observes the routing settings from
 * construction to destruction, because a change there can void the accepted leg.
 */
#include "routing/filters/GeneralFilter.h"

#include "routing/filters/AngleTests.h"
#include "routing/filters/CorrectionFilter.h"
#include "routing/filters/DomainFilters.h"
#include "routing/filters/FlexibleRouteFilter.h"
#include "routing/path/FlexRouteSegments.h"
#include "routing/run/PlacementContext.h"
#include "routing/run/RoutingLoopContext.h"
#include "utility/runs/RunWalks.h"

#include <cmath>

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using Topology::Domain;
using UI::RoutingMessage;

std::unique_ptr<GeneralFilter> GeneralFilter::Create(Domain domain, const RoutingLoopContext& context,
                                                     RouteSegments& path)
{
    switch (domain) {
    case Domain::Duct:
        if (auto* flexiblePath = dynamic_cast<FlexRouteSegments*>(&path))
            return std::make_unique<FlexibleRouteFilter>(context, *flexiblePath);
        return std::make_unique<DuctworkFilter>(context, path);
    case Domain::Pipe: return std::make_unique<PipeworkFilter>(context, path);
    case Domain::CableCarrier: return std::make_unique<CableCarrierFilter>(context, path);
    default: return nullptr;
    }
}

GeneralFilter::GeneralFilter(const RoutingLoopContext& context, const RouteSegments& path)
    : path(path), routingData(context.placement->routingData), prompt(*context.prompt)
{
    routingData.Attach(this);
}

GeneralFilter::~GeneralFilter()
{
    // Ends the notifications, which would otherwise reach a destroyed observer.
    routingData.Detach(this);
}

void GeneralFilter::Filter(BasicPoint& previous, BasicPoint& point)
{
    // A leg of no length has no direction to judge. Both points pass unchanged, and a refusal
    // right after this finds no earlier leg to fall back on.
    if (point.IsCoincident(previous)) return ForgetAcceptedPoint();

    ApplyPendingRefreshes();
    BeginSegment(previous, point);
    if (IsFirstSegment()) {
        // The first segment is taken or refused as it is, never moved, so the incoming points are
        // stored.
        if (CheckFirstSegment()) lastAccepted = {previous, point};
    } else {
        ApplyRules();
        // A refusal leaves the earlier accepted leg in place.
        if (const std::optional<BasicPoint> end = CommitPoint(point)) lastAccepted = {leg.start, *end};
    }
    if (!lastAccepted) {
        point = previous;
        return;
    }
    // The alignment filter moves the previous node with the cursor, and a point holds only from where it was
    // accepted.
    previous = lastAccepted->start;
    point = lastAccepted->end;
}

void GeneralFilter::Update(const CurrentRoutingData& /*data*/, const RoutingFieldMask& changed)
{
    // A leg accepted under the old method may break the elevation or slope of the new one.
    if (changed.Test(CurrentRoutingDataFields::ConstructionMethod)) ForgetAcceptedPoint();
}

bool GeneralFilter::CheckFirstSegment()
{
    if (!Utility::IsPositiveAndAtLeast(leg.length, GetMinimumFirstLength()))
        Reject(RoutingMessage::NoRoomInCurrentSegment);
    else if (Kelvra::IsGreaterWithin(leg.length, GetMaximumSegmentLength()))
        Reject(RoutingMessage::PlumbTooLong);
    return !leg.rejected;
}

void GeneralFilter::ShowRoutingMessage(UI::StatusMessage message, bool force)
{
    if (force)
        prompt.ShowMessage(message);
    else if (!messageShown)
        prompt.UpdateMessage(message);
    messageShown = true;
}

void GeneralFilter::Reject(RoutingMessage message, bool force)
{
    ShowRoutingMessage(message, force);
    leg.modified = leg.rejected = true;
}

bool GeneralFilter::IsPlacedFreely() const
{
    return correctionFilter && !correctionFilter->IsPlacedOnElement();
}

void GeneralFilter::BeginSegment(const BasicPoint& previous, const BasicPoint& point)
{
    const Vector3 step = point - previous;
    // Assigning the whole leg also clears the flags of the last pass.
    leg = {.start = previous, .raw = step, .direction = step, .length = step.GetLength()};
    messageShown = false;
}

/// Where the rules leave the node; nowhere when they refuse it.
std::optional<BasicPoint> GeneralFilter::CommitPoint(const BasicPoint& point)
{
    // An untouched point is handed back itself, not recomputed from direction and length.
    if (!leg.modified) {
        ShowRoutingMessage({});
        return point;
    }
    const Vector3 step = leg.direction.Normalized() * leg.length;
    // The rules may have moved the node off the set elevation or slope, so a corrected leg has to
    // be tested here.
    if (leg.rejected || Kelvra::IsZeroWithin(leg.length) || !KeepsToConstructionMethod(step))
        return std::nullopt;
    // A node laid onto its line by a hair is no message of its own.
    ShowRoutingMessage({});
    return leg.start + step;
}

bool GeneralFilter::KeepsToConstructionMethod(const Vector3& step) const
{
    switch (routingData.GetConstructionMethod()) {
    case ConstructionMethod::ConstantElevation:
        return Kelvra::IsEqualWithin(leg.start.z + step.z, routingData.GetElevation());
    case ConstructionMethod::ConstantSlope:
        // Plan length is never negative, so the angle runs from -90 to 90 degrees: 1 up over 1 in
        // plan is 45, and 1 down is -45.
        return Kelvra::IsEqualWithin(std::atan2(step.z, step.GetPlanLength()), routingData.GetSlope());
    default: return true;
    }
}

}  // namespace Routing
