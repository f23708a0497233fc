// The straight runs of the path. When the fittings between them change size their ports move, so each run
// is re-fitted between the ports beyond its ends, and its take-offs are seated again.

#include "ui/resize/PortResize.h"

#include "geometry/Tolerance.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/elements/Editability.h"
#include "utility/ports/SidePorts.h"
#include "utility/runs/PlumbManager.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Editing {

using ObjectModel::RigidSegment;
using ObjectModel::TakeOff;

namespace {

constexpr std::array RunSides{0, 1};

/// The first joint of the run whose next straight lies wholly behind it, as when the fitting before the joint
/// moved far along the run. A re-fit lays each straight on from the joint before it, so it would turn that
/// straight round, its ends facing the wrong way.
ConstPortRef FindFoldedJoint(const PlumbManagerConst& run)
{
    ConstPortRef entry = run.GetEndPort(0);
    for (const PlumbManagerConst::StraightData& straight : run.GetStraights()) {
        if (!entry) return nullptr;
        const ConstPortRef joint = straight.segment->GetConstOtherEndPort(entry);
        entry = joint ? joint->GetConnectedPortConst() : nullptr;
        if (!entry || !run.ContainsStraight(RigidSegment::CastFrom(entry->GetOwner()))) return nullptr;

        // Measured between positions, as the run measures its straights; a straight of no length does not
        // fold.
        const ConstPortRef farEnd = entry->GetOwner()->GetConstOtherEndPort(entry);
        if (Kelvra::IsNegativeWithin(
                (farEnd->GetPosition() - joint->GetPosition()).Dot(joint->GetDirection())))
            return joint;
    }
    return nullptr;
}

/// The run's end points, once moved to the ports beyond them, lie the other way round than `along`, as when a
/// fitting beyond one end grew past the run's other end. A re-fit lays the run from end 0 towards end 1, so
/// it would turn its straights round, their ends facing the wrong way. Ends that meet within the tolerance
/// are not turned round: the re-fit removes the run and joins what lies beyond it.
bool IsTurnedRound(const PlumbManagerConst& run, const Kelvra::Vector3& along)
{
    const Kelvra::Vector3 span = run.GetEndPoint(1) - run.GetEndPoint(0);
    return !span.IsZero() && !along.IsZero() && Kelvra::IsNegativeWithin(span.Dot(along.Normalized()));
}

/// The index of the last of the run's straights that follow the one at `first` on the path without a break.
std::size_t FindLastOfRun(const PortResize::Path& path, std::size_t first, const PlumbManagerConst& run)
{
    std::unordered_set<ConstMEPObjectRef> straights;
    for (const PlumbManagerConst::StraightData& straight : run.GetStraights())
        straights.insert(straight.segment);
    std::size_t last = first;
    while (last + 1 < path.size() && Ledra::Is<RigidSegment>(path[last + 1]) &&
           straights.contains(path[last + 1]))
        ++last;
    return last;
}

}  // namespace

void PortResize::MountedTakeOffs::Note(const RigidSegmentRef& segment)
{
    for (const PortRef& sidePort : Utility::GetSidePorts(segment)) {
        const auto takeOff = TakeOff::CastFrom(sidePort->GetConnectedOwner());
        if (!takeOff) continue;
        const PortRef outletPartner = takeOff->GetFirstPort()->GetConnectedPort();
        if (!outletPartner) continue;
        if (formerPartners.insert_or_assign(takeOff, outletPartner).second) order.push_back(takeOff);
    }
}

bool PathSegmentFilter::Excludes(const ConstRigidSegmentRef& segment) const
{
    if (!pathMembers.contains(segment)) return true;
    // A straight may lie a quarter turn from its neighbour, and then has width and height exchanged.
    const Topology::PortSize other = segment->GetConstPort(0)->GetSize();
    const Topology::PortSize crosswise{other.height, other.width, other.shape};
    return other != section && crosswise != section;
}

bool PortResize::RefitPathRun(std::size_t& index)
{
    const std::size_t first = index;
    const auto segment = RigidSegment::CastFrom(path[index]);
    if (!segment) return false;

    const PathSegmentFilter filter(pathMembers, segment->GetConstPort(0)->GetSize());
    if (!PartFoldedJoints(segment, filter)) return false;
    PlumbManager run(segment, &filter);
    const Kelvra::BasicPoint anchor = segment->GetConstPort(0)->GetConnectionPoint();
    run.SetStretchMode(StretchMode::KeepInPlace);
    run.SetFirstStretchLimit(anchor);

    index = FindLastOfRun(path, first, run);

    MountedTakeOffs mounted;
    for (std::size_t member = first; member <= index; ++member)
        mounted.Note(RigidSegment::CastFrom(path[member]));

    const std::array outerPorts{run.GetOuterPort(0), run.GetOuterPort(1)};
    std::optional<int> startSide;
    std::optional<int> endSide;
    for (const int side : RunSides) {
        if (run.GetEndPort(side) == startPort)
            startSide = side;
        else if (run.GetEndPort(side) == endPort)
            endSide = side;
    }

    const Kelvra::Vector3 along = run.GetEndPoint(1) - run.GetEndPoint(0);
    for (const int side : RunSides) run.SetOuterPort(side, outerPorts[side], /*moveEndPoint=*/true);
    run.SetSecondStretchLimit(anchor);
    // A run with no room keeps its straights where they are, and its ends are asked about like any that do
    // not fit.
    const bool refitted = !IsTurnedRound(run, along) && ExecuteRun(run, /*adoptCreatedOnly=*/true);
    // Straights that were not laid again keep their copies of their partners' data until those are rewritten.
    if (!refitted) {
        for (const PlumbManagerConst::StraightData& straight : run.GetStraights())
            refreshSet.Add(Ledra::ConstCast(straight.segment));
    }

    if (startSide) startPort = Ledra::ConstCast(run.GetEndPort(*startSide));
    if (endSide) endPort = Ledra::ConstCast(run.GetEndPort(*endSide));

    for (const int side : RunSides) {
        if (outerPorts[side]) CheckRunEnd(run, side, outerPorts[side]);
    }
    RestoreTakeOffs(run, first, index, mounted);
    return refitted;
}

bool PortResize::PartFoldedJoints(const ConstRigidSegmentRef& segment, const PathSegmentFilter& filter)
{
    while (const ConstPortRef joint = FindFoldedJoint(PlumbManagerConst(segment, &filter))) {
        ConfirmConnectionBreak(joint, joint->GetConnectedPortConst());
        if (cancelled) return false;
        BreakConnection(Ledra::ConstCast(joint));
        // A joint that the database would not part would be found again, and again.
        if (joint->GetConnectedPortConst()) break;
    }
    return true;
}

void PortResize::CheckRunEnd(const PlumbManager& run, int side, const ConstPortRef& outerPort)
{
    ConstPortRef end = outerPort->GetConnectedPortConst();
    if (!end) end = run.GetEndPort(side);
    // A run that was removed has no end of its own.
    if (!end || end->CheckCompatibility(outerPort, Topology::JoinedPortChecks)) return;

    ConfirmConnectionBreak(end, outerPort);
    if (end->IsConnected() && !cancelled) BreakConnection(Ledra::ConstCast(end));
}

void PortResize::RestoreTakeOffs(const PlumbManager& run, std::size_t first, std::size_t last,
                                 const MountedTakeOffs& mounted)
{
    const auto isNeighbourOnPath = [&](const ConstTakeOffRef& takeOff) {
        return (first > 0 && path[first - 1] == takeOff) ||
               (last + 1 < path.size() && path[last + 1] == takeOff);
    };

    const std::vector<ConstTakeOffRef> following = run.CollectTakeOffs();
    for (const ConstTakeOffRef& takeOff : following) {
        if (cancelled) return;
        if (!takeOff) continue;

        const PortRef outlet = Ledra::ConstCast(takeOff)->GetFirstPort();
        const auto former = mounted.formerPartners.find(takeOff);
        if (!outlet->IsConnected() && former != mounted.formerPartners.end() &&
            !former->second->IsConnected()) {
            outlet->ConnectTo(former->second);
            refreshSet.Add(former->second->GetModifiableOwner());
            refreshSet.Add(Ledra::ConstCast(takeOff));
        }
        if (!isNeighbourOnPath(takeOff)) RepairConnection(outlet);
    }

    // A take-off that the re-fit left off the run's new straights stays where the resize moved it with its
    // host, and its outlet is still joined to a partner that did not move. Once that joint is broken as well,
    // nothing hangs on the take-off, and it goes as the re-fit lets such a take-off go.
    for (const ConstTakeOffRef& takeOff : mounted.order) {
        if (cancelled) return;
        if (!takeOff || std::ranges::find(following, takeOff) != following.end() ||
            isNeighbourOnPath(takeOff))
            continue;
        const PortRef outlet = Ledra::ConstCast(takeOff)->GetFirstPort();
        RepairConnection(outlet);
        if (!cancelled && !outlet->IsConnected() && !takeOff->GetConstSecondPort()->IsConnected() &&
            Utility::IsElementEditable(takeOff))
            ObjectModel::MEPObject::DeleteElement(Ledra::ConstCast(takeOff));
    }
}

}  // namespace Editing
