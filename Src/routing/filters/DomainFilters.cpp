/*
 * Supplies the domain-dependent steps of the rigid route rules. The base filter calls
 * RestrictDirections on a leg that does not simply continue the last segment, and
 * AnalyseNodeFittings both for that leg's node and for the node before it, to learn which bend and
 * transition to measure. Restrictions act by changing `leg`, which the base then goes on to check.
 */
#include "routing/filters/DomainFilters.h"

#include "routing/CurrentRoutingData.h"
#include "routing/filters/AngleTests.h"
#include "routing/path/RouteSegments.h"

#include <cmath>

namespace Routing {

using Kelvra::BasicLine;
using Kelvra::Vector3;

DuctworkFilter::NodeFittings DuctworkFilter::AnalyseNodeFittings(const Node& node) const
{
    const Segment& before = node.before;
    const bool leftSideways =
        before.IsVertical() && !node.directionAfter.IsVertical() &&
        Kelvra::AreAnglesPerpendicular(before.GetAzimuth(), node.directionAfter.GetAzimuth());
    if (!leftSideways) {
        return {.transitionNeeded = before.GetSection() != node.sectionAfter,
                .turnedBend = !IsPlanTurn(before.GetClickedFrame().GetVector(), node.directionAfter,
                                          before.GetAzimuth())};
    }

    // The riser's width lies in the plane of the turn, and so does the height of what follows.
    SectionDescriptor behindBend = before.GetSection();
    // Seen past the turn, width and height trade places: a riser of 0.4 by 0.2 joins a following
    // 0.2 by 0.4 without a transition, if the rest of the two sections agrees.
    behindBend.SwapWidthHeight();
    return {.transitionNeeded = behindBend != node.sectionAfter,
            .turnedTransition = true,
            .turnedBend = node.sectionAfter.transitionRule == TransitionRule::BeforeBend};
}

void DuctworkFilter::RestrictDirections()
{
    if (!Topology::IsProfiled(GetBendSection().shape)) return;
    if (path.LastSegment()->IsVertical()) return RestrictToRiserFaces();
    // With both legs flat the turn is in plan alone, and its angle is left free.
    if (IsFlat(GetPreviousVector()) && IsFlat(leg.raw)) return;

    const BasicLine previous = GetPreviousLine();
    RestrictToPlanLine(previous.GetStart(), previous.GetEnd());
}

void DuctworkFilter::RestrictToRiserFaces()
{
    const double azimuth = path.LastAzimuth();
    // From a riser with an azimuth of 30 degrees, legs towards 30, 120, 210 and 300 pass
    // unchanged.
    if (leg.direction.IsVertical() || IsMultipleOfRightAngle(leg.direction.GetAzimuth() - azimuth)) return;

    // Projecting would change the slope.
    const bool rotate = routingData.GetConstructionMethod() == ConstructionMethod::ConstantSlope;
    Redirect(AlignDirectionToFrame(leg.direction, rotate, azimuth),
             UI::RoutingMessage::RestrictedToFourDirections);
}

PipeworkFilter::NodeFittings PipeworkFilter::AnalyseNodeFittings(const Node& node) const
{
    return {.transitionNeeded = node.before.GetSection() != node.sectionAfter};
}

CableCarrierFilter::NodeFittings CableCarrierFilter::AnalyseNodeFittings(const Node& node) const
{
    return {.transitionNeeded = node.before.GetSection() != node.sectionAfter,
            .turnedBend = !IsFlat(node.before.GetClickedFrame().GetVector()) || !IsFlat(node.directionAfter)};
}

void CableCarrierFilter::RestrictDirections()
{
    const Vector3 before = GetPreviousVector();
    if ((IsFlat(before) && IsFlat(leg.raw)) || leg.direction.IsParallel(before)) return;

    const double azimuth = path.LastAzimuth();
    const Kelvra::BasicPoint start = GetPreviousLine().GetStart();
    // A riser has no extent in plan, so its own ends would give a line without direction; the last
    // azimuth supplies one instead.
    RestrictToPlanLine(
        start, start + (before.IsVertical() ? Vector3{std::cos(azimuth), std::sin(azimuth), 0.0} : before));
}

}  // namespace Routing
