/*
 * Turns a click on the side of a rigid segment into a junction whose branch port the route can end
 * on. InsertAtClick comes first: on success it fills the target segment, the branch port and the
 * queue together, and the other methods work from these. MatchBranchSection may then turn the
 * branch's section to suit the arriving route, and LeavesClaimedPart tells whether the junction
 * and the route's start would cut the same stretch. TakeQueue comes last, because with an empty
 * queue those two have nothing left to act on.
 */
#include "routing/actions/ends/JunctionTarget.h"

#include "host/elements/NeigData.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/actions/RoutePieces.h"
#include "utility/input/SnapQueries.h"
#include "utility/placement/JunctionInsertion.h"

#include <algorithm>
#include <utility>

namespace Routing {

JunctionTarget::JunctionTarget(const Kelvra::BasicPoint& click, const Kelvra::BasicPoint& previousNode,
                               const Topology::ConstPortRef& routeStart)
    : clickPoint(click), previousPoint(previousNode), startPort(routeStart)
{
}

JunctionResult JunctionTarget::InsertAtClick()
{
    const Topology::Domain domain = CurrentRoutingData::Instance().GetDomain();
    const Utility::RigidSegmentRef segment = FindClickedSegment();
    // These conditions are tested before the user is asked, so the choice of junction comes up
    // only for a segment of the route's own domain.
    if (!segment || segment->GetPort(0)->GetDomain() != domain || !RequireJunctionParts(domain))
        return JunctionResult::NotApplicable;

    const std::optional<ObjectModel::Subtype> subtype = ChooseJunctionType(domain);
    return subtype ? InsertChosen(segment, *subtype) : JunctionResult::Cancelled;
}

Utility::RigidSegmentRef JunctionTarget::FindClickedSegment() const
{
    // Only the first snap counts. If it does not lead to a suitable segment, the later ones are
    // not tried.
    const std::vector<NeigData> snaps = Utility::CollectMEPNeigsExactlyAtPoint(clickPoint);
    if (snaps.empty() || !snaps.front().IsOnNeig()) return nullptr;
    const auto segment = ObjectModel::RigidSegment::CastFrom(ObjectModel::MEPObjectOfNeig(snaps.front()));
    return segment && segment->HasEndPorts() && segment->GetAxis().ClassifyPoint(clickPoint) ? segment
                                                                                             : nullptr;
}

JunctionResult JunctionTarget::InsertChosen(const Utility::RigidSegmentRef& segment,
                                            ObjectModel::Subtype subtype)
{
    Utility::JunctionInsertion request(segment, subtype, clickPoint, /*adoptSize=*/true);
    request.SetApplyRoutingLayer(true);
    request.SetPlacementValue(previousPoint);

    if (InsertJunctionIntoRigidSegment(request) != NoError) {
        // Cancelling and stepping back both count as giving up. Any other answer, or none at all,
        // makes the error a real failure.
        const std::optional<InputResult> answer = request.GetLastInputResult();
        const bool gaveUp = answer == InputResult::Cancelled || answer == InputResult::StepBack;
        return gaveUp ? JunctionResult::Cancelled : JunctionResult::Failed;
    }

    auto insertion = request.TakeResult();
    if (!insertion || !insertion->GetBranchPort()) return JunctionResult::Failed;

    // The route repeats the segment that it starts from, so that one must not be cut in two beneath it.
    const bool cutsSegment = !Ledra::Is<ObjectModel::TakeOff>(insertion->GetBranchPort()->GetOwner());
    if (cutsSegment && segment->HasPort(startPort)) return JunctionResult::Failed;

    // The members are set only after the last refusal, so a failed insertion leaves no half-filled
    // state behind.
    targetSegment = segment;
    branchPort = insertion->GetBranchPort();
    queue.push_back(std::move(insertion));
    return JunctionResult::Inserted;
}

void JunctionTarget::MatchBranchSection(const Topology::ConstPortRef& routeEnd)
{
    if (queue.empty() || !routeEnd) return;

    const Utility::SectionFrame route = GetLevelSection(routeEnd);
    const Utility::SectionFrame branch(branchPort, /*makeLevel=*/false);
    if (!route.IsOrientationCompatible(branch)) return;
    // The route's section is turned into the branch's direction first, since widths and heights
    // can be compared only between sections on the same axis.
    Utility::SectionFrame arriving = route.OrientedAlong(branch);
    if (!arriving.IsCompatible(branch)) return;
    arriving.AlignWidthVectorTo(branch);
    // Only the longer side matters here, not the exact size. An arriving section 400 wide and 200
    // high against a branch 200 wide and 400 high differs, so the branch becomes 400 by 200.
    // Against a branch 500 wide and 300 high nothing changes.
    if ((arriving.height < arriving.width) == (branch.height < branch.width)) return;

    const ObjectModel::MEPObjectRef junction = branchPort->GetModifiableOwner();
    junction->SetProgramFlag();
    branchPort->SetWidth(arriving.width);
    branchPort->SetHeight(arriving.height);
    junction->Regenerate();
}

bool JunctionTarget::LeavesClaimedPart(const std::optional<ClaimedPart>& claimed) const
{
    if (!claimed || !claimed->segment || queue.empty() || !branchPort) return true;
    const ObjectModel::MEPObjectRef junction = branchPort->GetModifiableOwner();
    const bool isTakeOff = Ledra::Is<ObjectModel::TakeOff>(junction);
    // A take-off matters only when it sits on the start's own segment. Other junctions are
    // examined even when they cut a different segment, because their body may reach along the axis
    // into this one.
    if (isTakeOff && targetSegment != claimed->segment) return true;

    // Distances along the start segment, from the end that the route starts at towards its far end.
    const Utility::RigidSegmentRef& start = claimed->segment;
    const Kelvra::BasicPoint& origin = claimed->from;
    const Kelvra::BasicPoint first = start->GetConstPort(0)->GetPosition();
    const Kelvra::BasicPoint farEnd =
        first.IsCoincident(origin) ? start->GetConstPort(1)->GetPosition() : first;
    const double length = origin.DistanceTo(farEnd);
    if (!Kelvra::IsPositiveWithin(length)) return true;
    const Kelvra::Vector3 along = (farEnd - origin) / length;
    const auto distanceOf = [&](const Kelvra::BasicPoint& point) { return (point - origin).Dot(along); };
    const auto liesOnAxis = [&](const Kelvra::BasicPoint& point) {
        return point.IsCoincident(origin + along * distanceOf(point));
    };

    // A claimed point that lies behind the origin counts as a claim of no length.
    const double claimedLength = std::max(0.0, distanceOf(claimed->upTo));
    // The start shortens its segment beneath a take-off that stands on the claimed part.
    if (isTakeOff) {
        // The seat is the take-off's port that is not the branch: port 1 when the branch is port
        // 0, otherwise port 0.
        const Topology::ConstPortRef seat = junction->GetConstPort(branchPort->GetIndex() == 0 ? 1 : 0);
        return !seat || Kelvra::IsGreaterWithin(distanceOf(seat->GetPosition()), claimedLength);
    }

    const Kelvra::BasicPoint back = junction->GetConstPort(0)->GetPosition();
    const Topology::ConstPortRef opposite = junction->GetConstOppositePort(junction->GetConstPort(0));
    // A junction whose run ports are not both on the start segment's axis does not cut that
    // segment lengthwise.
    if (!opposite || !liesOnAxis(back) || !liesOnAxis(opposite->GetPosition())) return true;
    const double nearSide = std::min(distanceOf(back), distanceOf(opposite->GetPosition()));
    const double farSide = std::max(distanceOf(back), distanceOf(opposite->GetPosition()));
    // The junction must overlap the segment to matter. On a segment 1000 long, a junction from
    // 1200 to 1500 lies beyond the far end and passes at once, while one from 900 to 1200 goes on
    // to the last test. There, with 300 claimed, 900 passes, but a near side at 200 would not.
    if (!Kelvra::IsLessWithin(nearSide, length) || !Kelvra::IsGreaterWithin(farSide, 0.0)) return true;

    // The start moves its own end up to the claimed point after the junction has cut the far end back.
    return Kelvra::IsGreaterWithin(nearSide, claimedLength);
}

Utility::ActionQueue JunctionTarget::TakeQueue()
{
    // The exchange leaves the member empty, so the insertion cannot be handed out twice.
    return std::exchange(queue, {});
}

}  // namespace Routing
