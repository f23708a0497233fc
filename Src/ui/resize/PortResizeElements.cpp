// Giving one element of the path its new cross-section. Only the ports along the path take it: a branch
// that leaves the path keeps its size, and its connection is repaired afterwards.

#include "ui/resize/PortResize.h"

#include "host/database/Transaction.h"
#include "host/elements/Group.h"
#include "host/elements/Symb.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/devices/FlowTerminal.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/elements/Editability.h"
#include "utility/ports/SidePorts.h"

#include <algorithm>
#include <utility>

namespace Editing {

using Kelvra::Vector3;
using ObjectModel::FlowTerminal;
using ObjectModel::RigidSegment;
using ObjectModel::TakeOff;
using ObjectModel::Transition;

namespace {

/// Ports joined a quarter turn apart see each other's width as height.
bool IsQuarterTurnFromPartner(const ConstPortRef& port)
{
    const ConstPortRef partner = port->GetConnectedPortConst();
    return partner && port->GetWidthDirection().IsPerpendicular(partner->GetWidthDirection());
}

/// A straight or a transition takes the width and height in its own axes, as the user gives them.
bool HasTheGivenAxes(const ConstMEPObjectRef& element)
{
    return Ledra::Is<RigidSegment>(element) || Ledra::Is<Transition>(element);
}

bool IsConcentric(const Transition& transition)
{
    return Kelvra::IsZeroWithin(transition.GetOffsetY()) && Kelvra::IsZeroWithin(transition.GetOffsetZ());
}

bool CarriesTakeOffThatMayNotBeEdited(const RigidSegmentRef& segment)
{
    return std::ranges::any_of(Utility::GetSidePorts(segment), [](const PortRef& sidePort) {
        const auto takeOff = TakeOff::CastFrom(sidePort->GetConnectedOwner());
        return takeOff && !Utility::IsElementEditable(takeOff);
    });
}

bool AreSameKindOfConnection(const ConstPortRef& a, const ConstPortRef& b)
{
    Topology::MismatchMask mismatches;
    a->CheckCompatibility(b, {}, &mismatches);
    return !mismatches.Has(Topology::Mismatch::Shape) &&
           !mismatches.Has(Topology::Mismatch::ConnectionType) &&
           !mismatches.Has(Topology::Mismatch::ConnectorClass);
}

}  // namespace

PortRef PortResize::GetEntryPort(std::size_t index) const
{
    if (index >= path.size()) return nullptr;
    if (index == 0) return Ledra::Is<FlowTerminal>(path.front()) ? nullptr : startPort;
    return path[index]->FindPortConnectedTo(path[index - 1]);
}

PortRef PortResize::GetExitPort(std::size_t index) const
{
    if (index >= path.size()) return nullptr;
    if (index + 1 == path.size()) return Ledra::Is<FlowTerminal>(path.back()) ? nullptr : endPort;
    return path[index]->FindPortConnectedTo(path[index + 1]);
}

bool PortResize::LiesCrosswise(std::size_t index, const ConstPortRef& entry) const
{
    if (index > 0) return entry && IsQuarterTurnFromPartner(entry);
    // The width and height are given as the straights have them. A straight or a transition that starts the
    // path has them in its own axes, whatever lies beyond the picked connection. Another element there takes
    // them as the element beyond it has them, or where there is none, as the first straight along the path
    // has them: each quarter turn on the way there exchanges them once more.
    if (HasTheGivenAxes(path.front())) return false;
    if (entry && entry->IsConnected()) return IsQuarterTurnFromPartner(entry);
    bool crosswise = false;
    for (std::size_t along = 0; along < path.size(); ++along) {
        const ConstPortRef exit = GetExitPort(along);
        if (!exit) break;
        crosswise = crosswise != IsQuarterTurnFromPartner(exit);
        if (along + 1 < path.size() && HasTheGivenAxes(path[along + 1])) break;
    }
    return crosswise;
}

bool PortResize::ResizeElement(std::size_t index)
{
    const PortRef entry = GetEntryPort(index);
    const PortRef exit = GetExitPort(index);
    // The exchange holds for the rest of the path, until the next quarter turn undoes it.
    if (Topology::IsProfiled(settings.shape) && LiesCrosswise(index, entry))
        std::swap(settings.width, settings.height);
    std::vector<PortRef> ports;
    if (entry) ports.push_back(entry);
    if (exit) ports.push_back(exit);

    const MEPObjectRef element = path[index];
    if (const auto segment = RigidSegment::CastFrom(element)) return ResizeStraight(segment, ports);
    if (const auto transition = Transition::CastFrom(element)) {
        if (!IsConcentric(*transition)) return transition->ResizePorts(GetSize(), ports);
        if (const MEPObjectRef straight = ReplaceTransitionWithStraight(transition)) path[index] = straight;
        return true;
    }
    if (Ledra::Is<TakeOff>(element)) return true;  // it follows the segment that carries it
    return element->ResizePorts(GetSize(), ports);
}

bool PortResize::ResizeStraight(const RigidSegmentRef& segment, const std::vector<PortRef>& ports)
{
    // A take-off that the user may not edit cannot follow its straight into another section.
    if (segment->GetConstPort(0)->GetSize() != GetSize() && CarriesTakeOffThatMayNotBeEdited(segment))
        return false;

    const double formerWidth = segment->GetWidth();
    const double formerHeight = segment->GetHeight();
    const Vector3 widthDirection = segment->GetConstPort(0)->GetWidthDirection();

    bool resized = segment->ResizePorts(GetSize(), ports);
    segment->SetProgramFlag();

    // Each side connection stays on the surface of the segment.
    for (int index = Utility::FirstSidePortIndex; index < segment->GetPortCount(); ++index) {
        const ConstPortRef sidePort = segment->GetConstPort(index);
        const Vector3 direction = sidePort->GetDirection();
        const double growth = direction.IsParallel(widthDirection) ? settings.width - formerWidth
                                                                   : settings.height - formerHeight;
        segment->SetPortPosition(index, sidePort->GetPosition() + direction * (0.5 * growth));
    }
    segment->Regenerate();

    resized = CarryTakeOffs(segment, ports) && resized;
    return resized;
}

bool PortResize::CarryTakeOffs(const RigidSegmentRef& segment, const std::vector<PortRef>& ports)
{
    bool carried = true;
    for (int index = Utility::FirstSidePortIndex; index < segment->GetPortCount(); ++index) {
        const PortRef sidePort = segment->GetPort(index);
        const PortRef seat = sidePort->GetConnectedPort();
        const auto takeOff = TakeOff::CastFrom(Topology::Port::GetOwnerOf(seat));
        // One that the user may not edit stands where it did, as its straight keeps its section.
        if (!takeOff || !Utility::IsElementEditable(takeOff)) continue;

        refreshSet.Add(takeOff);
        refreshSet.Add(segment);
        sidePort->Disconnect();

        Elvo::Transaction transaction;
        takeOff->SetProgramFlag();
        if (std::ranges::count(ports, sidePort) > 0)
            carried = takeOff->ResizePorts(GetSize(), {takeOff->GetFirstPort(), takeOff->GetSecondPort()}) &&
                      carried;
        sidePort->AdoptSettingsFrom(seat, /*swapSizes=*/false);
        // The take-off is modelled from its copy of the host's size, and stands on the host's axis.
        takeOff->MountOnSegment(segment, /*sidePort=*/nullptr);

        if (takeOff->FitToPort(takeOff->GetSecondPort(), sidePort, /*roll=*/0.0)) {
            takeOff->Regenerate();
            transaction.Commit();
            takeOff->GetSecondPort()->ConnectTo(sidePort);
            continue;
        }

        // The caller takes the element back as it was, so the later side ports need not be looked at.
        transaction.Abort();
        refreshSet.Add(takeOff->GetFirstPort()->GetConnectedOwner());
        segment->RemoveSidePort(index, /*updateSymbol=*/false);
        ObjectModel::MEPObject::DeleteElement(takeOff);
        return false;
    }
    return carried;
}

MEPObjectRef PortResize::ReplaceTransitionWithStraight(const Ledra::Ref<Transition>& transition)
{
    const PortRef first = transition->GetPort(0);
    const PortRef second = transition->GetPort(1);
    const RigidSegmentRef straight =
        Utility::CreateDefaultRigidSegment(Utility::GetDomainSubtypeTable(first->GetDomain()));
    if (!straight) return nullptr;

    const PortRef firstPartner = first->GetConnectedPort();
    const PortRef secondPartner = second->GetConnectedPort();
    if (firstPartner) first->Disconnect();
    if (secondPartner) second->Disconnect();

    TakeOverTransitionSettings(straight, transition);
    const auto group = BexelElem::Group::GetGroupOf(transition->GetConstSymbol());
    JoinInPlaceOfTransition(straight, first, second, firstPartner, secondPartner);
    HandOverPathEnd(first, straight->GetPort(0));
    HandOverPathEnd(second, straight->GetPort(1));

    ObjectModel::MEPObject::DeleteElement(transition);
    straight->AddToProject();
    if (group) BexelElem::Group::AddElementToGroup(group, straight->GetConstSymbol());
    refreshSet.Add(straight);
    return straight;
}

void PortResize::TakeOverTransitionSettings(const RigidSegmentRef& straight,
                                            const Ledra::Ref<Transition>& transition) const
{
    const PortRef first = transition->GetPort(0);
    const PortRef second = transition->GetPort(1);
    straight->SetProgramFlag();
    straight->SetStraightLength(transition->GetStraightLength());
    straight->GetPort(0)->AdoptSettingsFrom(first, /*swapSizes=*/false);
    straight->GetPort(1)->AdoptSettingsFrom(second, /*swapSizes=*/false);
    if (!AreSameKindOfConnection(first, second)) straight->SetSameConnection(false);
    straight->SetShape(settings.shape);
    straight->SetWidth(settings.width);
    straight->SetHeight(settings.height);
    ObjectModel::AdoptSystemLayerAndInsulation(*straight, first->GetSystemIndex(), transition);
    straight->SetFloorNumber(transition->GetFloorNumber());
}

void PortResize::JoinInPlaceOfTransition(const RigidSegmentRef& straight, const PortRef& formerFirst,
                                         const PortRef& formerSecond, const PortRef& firstPartner,
                                         const PortRef& secondPartner)
{
    const PortRef start = straight->GetPort(0);
    const PortRef end = straight->GetPort(1);
    // The straight lies in the transition's own axes, in which the path has given it its width and height,
    // even where a partner, such as a bend of a riser, lies a quarter turn from them.
    const auto placeInTransitionAxes = [&](const PortRef& own, const PortRef& former,
                                           const Kelvra::BasicPoint& position) {
        const Topology::PortAxes axes = former->GetDirections();
        straight->AlignPortTo(own, position, axes.direction, axes.widthDirection);
    };
    if (firstPartner) {
        refreshSet.Add(firstPartner->GetModifiableOwner());
        start->ConnectTo(firstPartner);
        placeInTransitionAxes(start, formerFirst, firstPartner->GetPosition());
        if (secondPartner) {
            refreshSet.Add(secondPartner->GetModifiableOwner());
            end->ConnectTo(secondPartner);
        }
    } else if (secondPartner) {
        refreshSet.Add(secondPartner->GetModifiableOwner());
        end->ConnectTo(secondPartner);
        // Its far end stands where the new length puts it only once it is rebuilt.
        straight->Regenerate();
        placeInTransitionAxes(end, formerSecond, secondPartner->GetPosition());
    } else {
        placeInTransitionAxes(start, formerFirst, formerFirst->GetPosition());
    }
    straight->Regenerate();
}

void PortResize::HandOverPathEnd(const PortRef& former, const PortRef& successor)
{
    if (startPort == former) startPort = successor;
    if (endPort == former) endPort = successor;
}

}  // namespace Editing
