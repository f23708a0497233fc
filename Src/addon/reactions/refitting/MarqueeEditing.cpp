#include "addon/reactions/refitting/MarqueeEditing.h"

#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "ui/common/AlertBuilder.h"
#include "utility/UndoScope.h"
#include "utility/elements/Editability.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/library/ToolDefaultChecks.h"
#include "utility/network/UnitManager.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SidePorts.h"
#include "utility/runs/PlumbManager.h"

#include <algorithm>

namespace Editing {

using namespace Kelvra;
using namespace ObjectModel;

namespace {

/// Ends a run at either of two objects.
class StopAtEither final : public PlumbManagerConst::SegmentFilter {
public:
    StopAtEither(ConstMEPObjectRef first, ConstMEPObjectRef second)
        : first(std::move(first)), second(std::move(second))
    {
    }

    bool Excludes(const ConstRigidSegmentRef& segment) const override
    {
        return segment == first || segment == second;
    }

private:
    ConstMEPObjectRef first;
    ConstMEPObjectRef second;
};

/// The partner of a port that the stretch has moved away from it; null for any other port.
PortRef DistantPartnerOf(const PortRef& port)
{
    const PortRef partner = port->GetConnectedPort();
    return partner && !partner->GetPosition().IsCoincident(port->GetPosition()) ? partner : nullptr;
}

bool IsTakeOffSeat(const ConstPortRef& port)
{
    const auto takeOff = TakeOff::CastFrom(port->GetOwner());
    return takeOff && takeOff->IsSecondPort(port);
}

bool IsSound(const ConstRigidSegmentRef& segment)
{
    return segment && segment->IsConsistent({.connectedData = true, .compatibility = true});
}

bool MayRefit(const ConstRigidSegmentRef& segment)
{
    return IsSound(segment) && UnitManager(segment).IsEditable();
}

/// The longest straight of the port's domain, whichever domain the routing palette shows.
double GetLengthLimitOf(const ConstPortRef& port)
{
    return Utility::DomainSpecific::Create(port->GetDomain()).GetPreferenceValue();
}

/// Whether a take-off on the segment carries a branch, which would be left hanging if the segment went.
bool CarriesBranch(const RigidSegmentRef& segment)
{
    return std::ranges::any_of(Utility::GetSidePorts(segment), [](const PortRef& sidePort) {
        const ConstMEPObjectRef takeOff = sidePort->GetConnectedOwnerConst();
        return takeOff && takeOff->GetConstPort(0)->IsConnected();
    });
}

/// A take-off that stays behind is deleted, unless it carries a branch or may not be edited.
void DetachMovedSidePorts(const RigidSegmentRef& segment)
{
    for (const PortRef& sidePort : Utility::GetSidePorts(segment)) {
        const MEPObjectRef takeOff = Topology::Port::GetOwnerOf(DistantPartnerOf(sidePort));
        if (!takeOff) continue;

        segment->RemoveSidePort(sidePort->GetIndex(), /*updateSymbol=*/false);
        segment->UpdateConnectedConnectionData();
        if (takeOff->GetConstPort(0)->IsConnected() || !Utility::IsElementEditable(takeOff))
            takeOff->UpdateConnectedConnectionData();
        else
            MEPObject::DeleteElement(takeOff);
    }
}

}  // namespace

MarqueeEditing::MarqueeEditing(const Ledra::RefList<BexelElem::Symb>& movedElements, const Vector3& direction)
    : direction(direction)
{
    for (const auto& element : movedElements) {
        if (const MEPObjectRef object = MEPObjectOfSymbol(element)) {
            objects.push_back(object);
            CollectOpenDomains(object);
        }
    }
}

void MarqueeEditing::CollectOpenDomains(const ConstMEPObjectRef& object)
{
    for (const ConstPortRef& port : object->GetConstPorts()) {
        if (std::ranges::find(stretchDomains, port->GetDomain()) != stretchDomains.end()) continue;
        const ConstPortRef partner = DistantPartnerOf(Ledra::ConstCast(port));
        if (partner && InfiniteLine::InfiniteLineAlong(port->GetPosition(), port->GetDirection())
                           .Contains(partner->GetPosition()))
            stretchDomains.push_back(port->GetDomain());
    }
}

bool MarqueeEditing::AreStraightsAvailable() const
{
    return std::ranges::all_of(stretchDomains, [](Topology::Domain domain) {
        return Utility::IsMEPToolDefault(Utility::DomainSpecific::Create(domain).GetRigidStraightSubtype());
    });
}

bool MarqueeEditing::Run()
{
    if (objects.empty()) return true;
    if (!AreStraightsAvailable()) {
        UI::ShowMissingLibraryPartsAlert();
        return true;
    }
    if (direction.IsZero()) return false;

    Utility::UndoScope undo(/*command=*/nullptr);
    // A re-fit may delete any object, the one at hand included.
    for (const MEPObjectRef& object : objects) {
        if (!object) continue;
        if (const RigidSegmentRef segment = RigidSegment::CastFrom(object)) DetachMovedSidePorts(segment);
        for (const OpenedJoint& joint : ReleaseOpenedJoints(object)) {
            if (!joint.moved || !joint.fixed) continue;
            if (joint.isGap)
                CloseGap(joint.moved, joint.fixed);
            else
                ResolveOverrun(joint.moved, joint.fixed);
        }
    }
    Utility::AdoptNeighbourGroupsAndFloors(record.created);
    undo.Commit();
    return true;
}

/// Every joint of the element that the stretch opened along its axis is let go before any is closed: until
/// then a distant partner leaves the element unsound, and it could not give way at its other end.
std::vector<MarqueeEditing::OpenedJoint> MarqueeEditing::ReleaseOpenedJoints(const MEPObjectRef& object) const
{
    std::vector<OpenedJoint> joints;
    for (const PortRef& moved : object->GetPorts()) {
        const PortRef fixed = DistantPartnerOf(moved);
        if (!fixed || IsTakeOffSeat(moved) || IsTakeOffSeat(fixed)) continue;

        const bool isGap = direction.IsCodirectional(fixed->GetDirection());
        if (!isGap && !direction.IsCodirectional(moved->GetDirection())) continue;
        Utility::DisconnectPort(moved);
        joints.push_back({moved, fixed, isGap});
    }
    return joints;
}

void MarqueeEditing::CloseGap(const PortRef& moved, const PortRef& fixed)
{
    const RigidSegmentRef staying = SegmentOf(fixed);
    if (MayRefit(staying)) {
        CreatePlumb(fixed, moved);
    } else if (!IsSound(staying) || !UnitManager(staying).HasBlockedMember()) {
        Bridge(moved, fixed);
    } else if (MayRefit(SegmentOf(moved))) {
        const double length = fixed->GetPosition().DistanceTo(FarEndOf(moved)->GetPosition());
        if (!IsGreaterWithin(length, GetLengthLimitOf(moved))) CreatePlumb(moved, fixed);
    }
}

/// A gap that is too short for a straight stays open.
void MarqueeEditing::Bridge(const PortRef& moved, const PortRef& fixed)
{
    const RigidSegmentRef bridge = RigidSegment::CreateAtPort(moved, /*updateSymbol=*/false);
    if (!bridge) return;
    if (!bridge->IsConsistent({.compatibility = true})) {
        MEPObject::DeleteElement(bridge);
        return;
    }

    Utility::DatabaseContext database;
    database.SwitchToFloorPlan();
    bridge->ConnectPortsAndRegister(bridge->GetPort(0), moved);
    database.Restore();

    record.created.push_back(bridge);
    if (CreatePlumb(bridge->GetConstPort(1), fixed)) return;
    MEPObject::DeleteElement(bridge);
    moved->GetModifiableOwner()->UpdateConnectedConnectionData();
}

/// The straights ahead give way as far as they may; beyond that the moved element's own straight does.
void MarqueeEditing::ResolveOverrun(const ConstPortRef& moved, const ConstPortRef& fixed)
{
    ConstPortRef ahead = fixed;
    bool passedBranch = false;
    while (MayRefit(SegmentOf(ahead))) {
        const ConstPortRef farEnd = FarEndOf(ahead);
        if (!LiesBeyond(moved, farEnd)) {
            CreatePlumb(ahead, moved);
            return;
        }
        passedBranch = passedBranch || CarriesBranch(SegmentOf(ahead));
        ahead = farEnd->GetConnectedPortConst();
        // The moved element has passed the free end of the run, which it now covers; the run stays where a
        // branch hangs on it.
        if (!ahead) {
            if (!passedBranch) DeletePlumb(fixed, nullptr);
            return;
        }
    }

    const RigidSegmentRef own = SegmentOf(moved);
    if (!MayRefit(own) || UnitManager(own).HasBlockedMember() || !LiesBeyond(ahead, FarEndOf(moved))) return;
    if (ahead != fixed) DeletePlumb(fixed, ahead);
    CreatePlumb(moved, ahead);
}

bool MarqueeEditing::LiesBeyond(const ConstPortRef& port, const ConstPortRef& mark) const
{
    const Vector3 offset = port->GetPosition() - mark->GetPosition();
    return !offset.IsZero() && offset.IsCodirectional(direction);
}

bool MarqueeEditing::CreatePlumb(const ConstPortRef& end, const ConstPortRef& outerPort)
{
    return RefitEnd(end, outerPort,
                    StopAtEither(FarEndOf(end)->GetConnectedOwnerConst(), outerPort->GetOwner()), record);
}

void MarqueeEditing::DeletePlumb(const ConstPortRef& start, const ConstPortRef& stop)
{
    const StopAtEither filter(start->GetConnectedOwnerConst(), stop ? stop->GetOwner() : nullptr);
    Utility::DatabaseContext database;
    database.SwitchToFloorPlan();
    PlumbManager(SegmentOf(start), &filter).RemoveRun(/*commit=*/true);
    database.Restore();
}

}  // namespace Editing
