/*
 * Steps along a run from port to port: in at one end of an object, out at its other end, then
 * across the connection. LocatePointOnRun compares distances along one axis as it goes, and
 * LocateFittingOnRun calls it once in each direction. CollectRunObjects steps the same way but
 * accepts objects of any kind.
 */
#include "utility/runs/RunWalks.h"

#include "geometry/InfiniteLine.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/ports/MepPortPair.h"

namespace Utility {

using Topology::Port;

std::optional<RunLocation> LocatePointOnRun(const Kelvra::BasicPoint& point, const ConstPortRef& startPort)
{
    PortRef entry = Ledra::ConstCast(startPort);
    const PortRef firstExit = OtherEndPortOf(entry);
    if (!firstExit) return std::nullopt;
    const auto axis =
        Kelvra::InfiniteLine::InfiniteLineThroughPoints(entry->GetPosition(), firstExit->GetPosition());

    do {
        const RigidSegmentRef segment = ObjectModel::RigidSegment::CastFrom(entry->GetModifiableOwner());
        const PortRef exit = OtherEndPortOf(entry);
        if (!segment || !exit || !segment->IsConsistent({.compatibility = true})) break;
        // Earlier segments are ruled out by now, so only the far end is tested. With exits at 5
        // and 8, a point at 5 falls to the second segment, and one at -1 to the first.
        if (Kelvra::IsLessWithin(axis.GetParameter(point), axis.GetParameter(exit->GetPosition()),
                                 Kelvra::FineTolerance))
            return RunLocation{segment, entry};
        // A point exactly at the open end also counts as beyond it.
        if (!exit->IsConnected()) return RunLocation{segment, entry, /*beyondTheEnd=*/true};
        entry = exit->GetConnectedPort();
    } while (entry != startPort);
    return std::nullopt;
}

std::optional<RunSpan> LocateFittingOnRun(const ConstPortRef& frontPort, const ConstRigidSegmentRef& segment)
{
    const ConstPortRef backPort =
        frontPort ? frontPort->GetOwner()->GetConstOppositePort(frontPort) : nullptr;
    if (!backPort) return std::nullopt;

    // Both walks start in `segment` itself: the back is sought from port 1 through port 0, the
    // front the opposite way.
    const auto back = LocatePointOnRun(backPort->GetPosition(), segment->GetConstPort(1));
    const auto front = LocatePointOnRun(frontPort->GetPosition(), segment->GetConstPort(0));
    if (!back || !front || (back->beyondTheEnd && front->beyondTheEnd)) return std::nullopt;
    return RunSpan{*back, *front};
}

std::vector<MEPObjectRef> CollectRunObjects(const ConstPortRef& startPort, const ConstMEPObjectRef& endObject)
{
    std::vector<MEPObjectRef> objects;
    PortRef entry = Ledra::ConstCast(startPort);
    while (entry && entry->GetOwner() != endObject) {
        objects.push_back(entry->GetModifiableOwner());
        entry = Port::GetConnectedPortOf(OtherEndPortOf(entry));
        // A closed run leads back to the start port and would otherwise be collected endlessly.
        if (entry == startPort) break;
    }
    return objects;
}

bool IsPositiveAndAtLeast(double value, double limit)
{
    return Kelvra::IsPositiveWithin(value) && Kelvra::IsGreaterOrEqualWithin(value, limit);
}

}  // namespace Utility
