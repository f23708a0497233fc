/*
 * Re-fits one end of a rigid segment through a PlumbManager run, and answers beforehand which
 * take-offs a cut would reach. The far end is the fixed point of each re-fit. Results are added to
 * the caller's record, so several re-fits can share one.
 */
#include "addon/reactions/refitting/EndRefit.h"

#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/DatabaseContext.h"
#include "utility/elements/Editability.h"
#include "utility/ports/SidePorts.h"
#include "utility/runs/PlumbManager.h"

#include <algorithm>

namespace Editing {

using namespace Kelvra;
using ObjectModel::RigidSegment;

namespace {

/// Port 1 of the take-off on this side port; null when it carries none.
ConstPortRef SeatOn(const ConstPortRef& sidePort)
{
    const ConstMEPObjectRef takeOff = sidePort->GetConnectedOwnerConst();
    return takeOff ? takeOff->GetConstPort(1) : nullptr;
}

}  // namespace

bool SingleSegmentFilter::Excludes(const ConstRigidSegmentRef& segment) const
{
    return segment != admitted;
}

bool RefitEnd(const ConstPortRef& end, const EndTarget& target,
              const PlumbManagerConst::SegmentFilter& filter, RefitRecord& record)
{
    // Read before the run changes anything; it serves as both stretch limits.
    const BasicPoint fixedEnd = FarEndOf(end)->GetPosition();
    Utility::DatabaseContext database;
    // The run works in the floor plan database, and the earlier one is restored below on success
    // and failure alike.
    database.SwitchToFloorPlan();

    PlumbManager run(SegmentOf(end), &filter);
    run.SetStretchMode(StretchMode::KeepInPlace);
    run.SetFirstStretchLimit(fixedEnd);
    if (const auto* port = std::get_if<ConstPortRef>(&target))
        run.SetOuterPort(end->GetIndex(), *port, /*moveEndPoint=*/true);
    else
        run.SetEndPoint(end->GetIndex(), std::get<BasicPoint>(target));
    run.SetSecondStretchLimit(fixedEnd);
    const bool done = run.Execute(/*commit=*/true);

    // Recorded without looking at the result, so callers must go by the return value.
    record.affected.AddAll(run.changes.GetAffected());
    for (const ConstMEPObjectRef& object : run.changes.created) {
        if (object) record.created.push_back(Ledra::ConstCast(object));
    }
    database.Restore();
    return done;
}

bool RefitEnd(const ConstPortRef& end, const EndTarget& target, RefitRecord& record)
{
    // The run keeps a pointer to the filter; this temporary lives until the call returns, which is
    // long enough.
    return RefitEnd(end, target, SingleSegmentFilter(end->GetOwner()), record);
}

std::vector<ConstPortRef> FindTakeOffSeatsWithin(const ConstPortRef& end, double length)
{
    const RigidSegmentRef segment = SegmentOf(end);
    const BasicLine axis = segment->GetAxis();
    std::vector<ConstPortRef> found;
    // Counting down yields the last side port first, and stopping at the first side port leaves
    // out the two end ports.
    for (int index = segment->GetPortCount() - 1; index >= Utility::FirstSidePortIndex; --index) {
        const ConstPortRef sidePort = segment->GetConstPort(index);
        const ConstPortRef seat = SeatOn(sidePort);
        // The seat is projected onto the axis, since it may lie beside it. For a length of 0.5, a
        // seat 0.3 from the end is found and one at 0.8 is not.
        if (seat && IsLessOrEqualWithin(axis.ProjectPoint(seat->GetPosition()).DistanceTo(end->GetPosition()),
                                        length))
            found.push_back(sidePort);
    }
    return found;
}

bool HasNoFixedTakeOffWithin(const ConstPortRef& end, double length)
{
    const auto carriesTakeOff = [](const PortRef& sidePort) { return SeatOn(sidePort).ObjectExists(); };
    const auto staysFixed = [](const ConstPortRef& sidePort) {
        const ConstMEPObjectRef takeOff = sidePort->GetConnectedOwnerConst();
        // The take-off exists here, because only side ports with a seat are passed in. Its port 0
        // leads to the branch.
        return takeOff->GetConstPort(0)->IsConnected() || !Utility::IsElementEditable(takeOff);
    };
    // The first test covers all side ports of the segment, however far from the end they are.
    return std::ranges::all_of(Utility::GetSidePorts(SegmentOf(end)), carriesTakeOff) &&
           std::ranges::none_of(FindTakeOffSeatsWithin(end, length), staysFixed);
}

bool IsPointOnSegment(const ConstRigidSegmentRef& segment, const BasicPoint& point)
{
    const BasicLine axis = segment->GetAxis();
    // The distances to both ends add up to the length only for a point between them. On a length
    // of 5, a point 2 from the start gives 2 + 3 = 5, while one lying 1 beyond the end gives 6 + 1
    // = 7.
    return IsEqualWithin(point.DistanceTo(axis.GetStart()) + point.DistanceTo(axis.GetEnd()),
                         segment->GetStraightLength());
}

RigidSegmentRef SegmentOf(const ConstPortRef& port)
{
    return Ledra::ConstCast(RigidSegment::CastFrom(Topology::Port::GetOwnerOf(port)));
}

ConstPortRef FarEndOf(const ConstPortRef& end)
{
    // The port must have an owner; unlike SegmentOf, this does not accept a missing port.
    return end->GetOwner()->GetConstOppositePort(end);
}

}  // namespace Editing
