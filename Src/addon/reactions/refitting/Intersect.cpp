/*
 * Finds the corner where the axes of two rigid segments meet, checks that their nearer ends fit
 * together, and joins them with a bend and, where the sections differ, a transition. The corner,
 * the fittings and the lists of touched and created objects are members that the steps hand on to
 * each other. So the intersection must be computed before the join, and Finish may follow only a
 * successful join.
 */
#include "addon/reactions/refitting/Intersect.h"

#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/CableCarrierConnector.h"
#include "ui/common/AlertBuilder.h"
#include "utility/DatabaseContext.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/library/ToolDefaultChecks.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/SectionFrame.h"
#include "utility/sets/MemberOperations.h"

#include <algorithm>

namespace Editing {

using namespace Kelvra;
using ObjectModel::RigidSegment;
using Utility::SectionFrame;

namespace {

constexpr std::size_t SegmentCount = 2;

/// Empty when a further rigid segment follows the second usable one.
std::vector<RigidSegmentRef> CollectUsableSegments(const Ledra::RefList<BexelElem::Symb>& elements)
{
    std::vector<RigidSegmentRef> segments;
    for (const auto& element : elements) {
        const RigidSegmentRef segment = RigidSegment::CastFrom(ObjectModel::MEPObjectOfSymbol(element));
        if (!segment) continue;
        // Tested before usability, so even a blocked third segment empties the result. A blocked
        // or inconsistent one that comes earlier is merely skipped and does not count.
        if (segments.size() == SegmentCount) return {};

        const UnitManager unit(segment);
        if (!unit.HasBlockedMember() && unit.IsConsistent()) segments.push_back(segment);
    }
    return segments;
}

}  // namespace

bool Intersect::MakeIntersect(const Ledra::RefList<BexelElem::Symb>& elements)
{
    const std::vector<RigidSegmentRef> segments = CollectUsableSegments(elements);
    // The count is tested first, as the indexing relies on it. This call also sets the corner used
    // below.
    if (segments.size() != SegmentCount || !ComputeIntersection(segments[0], segments[1])) return false;

    const PortRef firstEnd = GetNearerEndPort(segments[0], corner);
    const PortRef secondEnd = GetNearerEndPort(segments[1], corner);
    if (firstEnd->GetDomain() != secondEnd->GetDomain() || !AreSectionsJoinable(firstEnd, secondEnd))
        return false;
    // Asked only once the geometry fits, so the alert does not appear for segments that could not
    // be joined anyway.
    if (!Utility::AreDomainToolDefaultsMEP(firstEnd->GetDomain())) {
        UI::ShowMissingLibraryPartsAlert();
        return false;
    }

    needsTransition =
        SectionFrame(firstEnd, /*makeLevel=*/true).NeedsTransitionTo({secondEnd, /*makeLevel=*/true});
    if (!Join(firstEnd, secondEnd)) {
        // Fittings made before the join failed must not be left behind.
        DeleteFittings();
        return false;
    }
    Finish();
    return true;
}

bool Intersect::ComputeIntersection(const ConstRigidSegmentRef& first, const ConstRigidSegmentRef& second)
{
    // The qualified call treats the axes as endless lines, so the corner may lie beyond the ends
    // of either segment. Without a meeting point the corner is left unchanged.
    const std::optional<BasicPoint> point = first->GetAxis().InfiniteLine::Intersect(second->GetAxis());
    if (point) corner = *point;
    return point.has_value();
}

bool Intersect::AreSectionsJoinable(const ConstPortRef& a, const ConstPortRef& b)
{
    const SectionFrame frameA(a, /*makeLevel=*/true);
    const SectionFrame frameB(b, /*makeLevel=*/true);
    if (!frameA.IsOrientationCompatible(frameB)) return false;
    // Only cable carriers must also agree in height. The first frame is turned to match the second
    // before comparing, so that width is not mistaken for height.
    return !Ledra::Is<Topology::CableCarrierConnector>(a) ||
           IsEqualWithin(frameA.OrientedAlong(frameB).height, frameB.height);
}

PortRef Intersect::GetNearerEndPort(const MEPObjectRef& object, const BasicPoint& point)
{
    const auto distanceOf = [&](int index) {
        return object->GetConstPort(index)->GetPosition().DistanceTo(point);
    };
    // Measured in space, not in plan. At equal distances port 1 is taken.
    return object->GetPort(IsLessWithin(distanceOf(0), distanceOf(1)) ? 0 : 1);
}

/// A connected end is never moved towards a corner beyond it.
bool Intersect::Join(const PortRef& firstEnd, const PortRef& secondEnd)
{
    // The order matters: a corner on the first segment is handled even if that segment's nearer
    // end is connected. Otherwise the first end has to move, so it must be free before the second
    // segment is considered. The segment that holds the corner is passed first.
    if (IsPointOnSegment(SegmentOf(firstEnd), corner)) return JoinAtSegment(firstEnd, secondEnd);
    if (firstEnd->IsConnected()) return false;
    if (IsPointOnSegment(SegmentOf(secondEnd), corner)) return JoinAtSegment(secondEnd, firstEnd);
    return !secondEnd->IsConnected() && JoinAtCorner(firstEnd, secondEnd);
}

void Intersect::Finish()
{
    Utility::DatabaseContext database;
    database.SwitchToFloorPlan();
    // A successful join always leaves a bend, whereas the transition is optional.
    bend->AddToProject();
    if (transition) transition->AddToProject();

    for (const MEPObjectRef& object : touched) {
        Utility::RefreshConnectionDataIfOutdated(object);
        // Objects created by this join are not reported to the host as changed; only those that
        // existed before are.
        if (std::ranges::find(record.created, object) == record.created.end())
            Utility::NotifyHostElementChanged(object);
    }
    Utility::AdoptNeighbourGroupsAndFloors(record.created);
    database.Restore();
    // The selection is made after the earlier database has been restored.
    record.affected.AddElementsToSelection();
}

}  // namespace Editing
