// The connections of the resized elements: those that still fit stay, a gap along the axis is closed by a
// straight, and the others are broken once the user agrees. The picked connections break without a question.

#include "ui/resize/PortResize.h"

#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/segments/RigidSegment.h"
#include "ui/common/AlertBuilder.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/runs/PlumbManager.h"

namespace Editing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using ObjectModel::RigidSegment;

namespace {

constexpr int QuestionList = 32803;

enum class ResizeQuestion { ProceedAfterFailure = 1, BreakConnection = 2 };

/// Sizes, shapes and directions agree; only the positions may not.
constexpr Topology::CompatibilityChecks AlignedPortChecks{.directions = true};

}  // namespace

void PortResize::RepairConnection(const PortRef& port)
{
    const PortRef partner = port->GetConnectedPort();
    if (!partner || port->CheckCompatibility(partner, Topology::JoinedPortChecks)) return;
    if (port->CheckCompatibility(partner, AlignedPortChecks) && CloseGap(port, partner)) return;

    ConfirmConnectionBreak(port, partner);
    if (!cancelled) BreakConnection(port);
}

bool PortResize::CloseGap(const PortRef& port, const PortRef& partner)
{
    const Vector3 gap = partner->GetConnectionPoint() - port->GetConnectionPoint();
    const Vector3 direction = port->GetDirection();
    if (!gap.Normalized().IsParallel(direction)) return false;
    if (Ledra::Is<RigidSegment>(partner->GetOwner())) return StretchNeighbourRun(port, partner);
    return direction.IsCodirectional(gap.Normalized()) && BridgeGapWithStraight(port);
}

bool PortResize::StretchNeighbourRun(const PortRef& port, const PortRef& partner)
{
    const auto segment = RigidSegment::CastFrom(partner->GetOwner());
    // A straight that may not be edited keeps its length, and its connection is asked about like any other
    // that does not fit. The run also stops short of such a straight further on.
    const PlumbNotGroupedFilter editable;
    if (editable.Excludes(segment)) return false;
    // An element that grows as far as the straight's other end leaves it nothing to stretch: it would be
    // turned round, its ends facing the wrong way, so the connection is broken instead.
    const BasicPoint farEnd = segment->GetConstPort(partner->GetIndex() == 0 ? 1 : 0)->GetConnectionPoint();
    if ((port->GetConnectionPoint() - farEnd).Dot(partner->GetConnectionPoint() - farEnd) <= 0.0)
        return false;

    PlumbManager run(segment, &editable);
    const BasicPoint anchor = segment->GetConstPort(0)->GetConnectionPoint();
    run.SetStretchMode(StretchMode::KeepInPlace);
    run.SetFirstStretchLimit(anchor);
    run.SetOuterPort(partner->GetIndex(), port, /*moveEndPoint=*/true);
    run.SetSecondStretchLimit(anchor);

    return ExecuteRun(run, /*adoptCreatedOnly=*/true);
}

bool PortResize::BridgeGapWithStraight(const PortRef& port)
{
    const RigidSegmentRef straight = RigidSegment::CreateAtPort(port, /*updateSymbol=*/false);
    if (!straight) return false;
    straight->AddToProject();

    const PortRef partner = port->GetConnectedPort();
    port->Disconnect();
    refreshSet.Add(port->GetModifiableOwner());
    refreshSet.Add(partner->GetModifiableOwner());
    straight->GetPort(0)->ConnectTo(port);
    straight->GetPort(1)->ConnectTo(partner);

    PlumbManager run(straight);
    run.SetOuterPort(1, partner, /*moveEndPoint=*/true);
    const bool bridged = ExecuteRun(run, /*adoptCreatedOnly=*/false);
    if (!bridged) {
        ObjectModel::MEPObject::DeleteElement(straight);
        port->ConnectTo(partner);
    }
    refreshSet.Add(straight);
    return bridged;
}

void PortResize::ConfirmConnectionBreak(const ConstPortRef& port, const ConstPortRef& partner)
{
    if (cancelled || port == startPort || port == endPort) return;

    HostServices& host = HostApi::Services();
    undoScope->RestoreDatabase();
    host.HighlightElements(
        {port->GetOwner()->GetConstSymbol(), Topology::Port::GetOwnerOf(partner)->GetConstSymbol()});
    const UI::AlertButton answer = UI::AlertBuilder(UI::AlertButtons::ContinueCancel)
                                       .SetTitle(UI::AlertTitle::Warning)
                                       .LoadMessage(QuestionList, ResizeQuestion::BreakConnection)
                                       .ShowWarning();
    if (answer == UI::AlertButton::Cancel) cancelled = true;
    host.RemoveHighlight();
    undoScope->SwitchDatabase();
}

void PortResize::BreakConnection(const PortRef& port)
{
    PortRef partner;
    port->DisconnectAndGetPartner(partner);
    if (!partner) return;
    refreshSet.Add(port->GetModifiableOwner());
    refreshSet.Add(partner->GetModifiableOwner());
}

bool PortResize::ExecuteRun(PlumbManager& run, bool adoptCreatedOnly)
{
    if (!run.Execute(/*commit=*/true)) return false;
    AdoptNeighbourGroupsAndFloors(run, adoptCreatedOnly);
    changedSet.Unite(run.changes.GetAffected());
    return true;
}

void PortResize::AdoptNeighbourGroupsAndFloors(const PlumbManager& run, bool createdOnly) const
{
    const Utility::MEPObjectConstSet objects = createdOnly ? run.changes.created : run.changes.GetAffected();
    std::vector<MEPObjectRef> members;
    for (const ConstMEPObjectRef& object : objects) members.push_back(Ledra::ConstCast(object));
    Utility::AdoptNeighbourGroupsAndFloors(members);
}

bool PortResize::AskWhetherToProceed(const ConstMEPObjectRef& unresized) const
{
    HostServices& host = HostApi::Services();
    host.HighlightElements({unresized->GetConstSymbol()});
    const UI::AlertButton answer = UI::AlertBuilder(UI::AlertButtons::YesNo)
                                       .SetTitle(UI::AlertTitle::Warning)
                                       .LoadMessage(QuestionList, ResizeQuestion::ProceedAfterFailure)
                                       .ShowWarning();
    host.RemoveHighlight();
    return answer == UI::AlertButton::Yes;
}

}  // namespace Editing
