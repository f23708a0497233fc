/*
 * Applies the rules of a flexible duct to the current leg. The connector length is measured once,
 * on construction, and is the least length of a leg. ApplyRules looks at the curve together with
 * the cursor or the tail, then lengthens the leg, rejects it or lets it through for the base to
 * commit.
 */
#include "routing/filters/FlexibleRouteFilter.h"

#include "objectmodel/segments/FlexibleSegment.h"
#include "routing/assembly/SectionParams.h"
#include "routing/assembly/TrialElement.h"
#include "routing/filters/AngleTests.h"
#include "routing/filters/FlexPathChecker.h"
#include "routing/path/FlexRouteSegments.h"
#include "utility/runs/RunWalks.h"

#include <cstddef>

namespace Routing {

using Kelvra::BasicPoint;
using UI::RoutingMessage;
using Points = FlexRouteSegments::Points;

namespace {

double MeasureConnectors(const CurrentRoutingData& routingData)
{
    const TrialElement<ObjectModel::FlexibleSegment> model(CreateFlexibleDuct(routingData));
    if (!model) return 0.0;
    model->Regenerate();
    return model->GetPort(0)->GetConnectorDimension() + model->GetPort(1)->GetConnectorDimension();
}

/// Whether the path runs back along itself at that vertex. It cannot at an end.
bool FoldsBackAt(const Points& points, std::size_t vertex)
{
    if (vertex == 0 || vertex + 1 >= points.size()) return false;
    FlexPathChecker checker;
    // The ray points back from the vertex: after (0,0) and (2,0), a next point at (1,0) or (-1,0)
    // lies on it, while (3,0) does not.
    checker.AddSegment(points[vertex], points[vertex - 1]);
    return checker.IsOnPath(points[vertex + 1]);
}

/// The points from `firstNew` on have been added to a sound path.
bool IsSoundExtension(const Points& points, std::size_t firstNew)
{
    // The turns at the last old vertex and the first new one are those that the addition creates.
    // `firstNew` must be at least 1.
    return !HasCoincidentVertices(points, firstNew) && !FoldsBackAt(points, firstNew - 1) &&
           !FoldsBackAt(points, firstNew);
}

}  // namespace

FlexibleRouteFilter::FlexibleRouteFilter(const RoutingLoopContext& context, FlexRouteSegments& flexiblePath)
    : GeneralFilter(context, flexiblePath),
      flexiblePath(flexiblePath),
      connectorLength(MeasureConnectors(routingData))
{
}

bool FlexibleRouteFilter::IsFirstSegment() const
{
    // With a tail the full rules run even on the first leg, as a check of its length alone would
    // not see the tail.
    return flexiblePath.GetControlPoints().size() < 2 && !flexiblePath.HasTail();
}

void FlexibleRouteFilter::ApplyRules()
{
    const Points curve = flexiblePath.GetCurvePoints();
    // A tail starts under the cursor.
    Points extended = curve;
    if (!flexiblePath.HasTail()) extended.push_back(leg.start + leg.raw);

    if (!Utility::IsPositiveAndAtLeast(leg.length, connectorLength)) {
        ShowRoutingMessage(RoutingMessage::NoRoomInCurrentSegment);
        leg.length = connectorLength;
        leg.modified = true;
    } else if (!IsSoundExtension(extended, flexiblePath.GetControlPoints().size())) {
        Reject(RoutingMessage::InvalidFlexiblePath);
    } else if (!IsPolylineShorterThan(curve, GetMaximumSegmentLength() - leg.length)) {
        // With a maximum of 10 and a leg of 3, this is reached once the curve measures 7 or more.
        Reject(RoutingMessage::PlumbTooLong);
    }
    // A changed leg no longer ends where the tail begins.
    if (leg.modified) flexiblePath.CutTail();
}

}  // namespace Routing
