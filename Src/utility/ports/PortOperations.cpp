#include "utility/ports/PortOperations.h"

#include "objectmodel/MEPObject.h"
#include "ui/common/PortListDlg.h"
#include "utility/sets/ObjectChangeSets.h"

namespace Utility {
namespace {

using Topology::Port;

constexpr Topology::ConsistencyChecks WithPartner{.compatibility = true};

void RewriteOwnerData(const PortRef& port)
{
    if (const MEPObjectRef owner = Port::GetOwnerOf(port)) owner->UpdateConnectedConnectionData();
}

template <class Set>
void Reconnect(Set* changed, const PortRef& a, const PortRef& b)
{
    if (a && b && a->GetConnectedPort() == b) return;

    const auto noteOwner = [changed](const PortRef& port) {
        if (changed != nullptr) changed->Add(Port::GetOwnerOf(port));
    };
    const PortRef formerPartnerOfA = DisconnectPortQuietly(a);
    const PortRef formerPartnerOfB = DisconnectPortQuietly(b);
    noteOwner(formerPartnerOfA);
    noteOwner(formerPartnerOfB);

    const bool joined = a && b;
    if (joined) a->ConnectTo(b);
    if (joined || formerPartnerOfA) noteOwner(a);
    if (joined || formerPartnerOfB) noteOwner(b);
}

}  // namespace

void ConnectPorts(const PortRef& a, const PortRef& b)
{
    if (!a || !b) return;
    a->ConnectTo(b);
    RewriteOwnerData(a);
    RewriteOwnerData(b);
}

PortRef DisconnectPort(const PortRef& port)
{
    if (!Port::IsRefConnected(port)) return nullptr;
    const PortRef formerPartner = DisconnectPortQuietly(port);
    RewriteOwnerData(port);
    RewriteOwnerData(formerPartner);
    return formerPartner;
}

PortRef DisconnectPortQuietly(const PortRef& port)
{
    PortRef formerPartner;
    if (Port::IsRefConnected(port)) port->DisconnectAndGetPartner(formerPartner);
    return formerPartner;
}

void DisconnectInconsistentPorts(const std::vector<MEPObjectRef>& objects)
{
    for (const MEPObjectRef& object : objects) {
        for (const PortRef& port : ObjectModel::MEPObject::GetPortsOf(object)) {
            if (port->GetRightPartner() && !port->CheckConsistency(WithPartner)) DisconnectPort(port);
        }
    }
}

void ReconnectPortsToEachOther(MEPObjectSet* changed, const PortRef& a, const PortRef& b)
{
    Reconnect(changed, a, b);
}

void ReconnectPortsToEachOtherConst(ObjectChangeSets* changes, const ConstPortRef& a, const ConstPortRef& b)
{
    Reconnect(changes != nullptr ? &changes->reconnected : nullptr, Ledra::ConstCast(a), Ledra::ConstCast(b));
}

bool CanConnectPorts(const ConstPortRef& a, const ConstPortRef& b, Topology::MismatchMask* failures)
{
    if (!a) return false;
    const bool consistent = a->CheckConsistency(WithPartner);
    if (!b) return consistent;

    Topology::MismatchMask mismatches;
    const bool compatible = a->CheckCompatibility(b, {.directions = true}, &mismatches);
    if (failures != nullptr) *failures = mismatches;
    return consistent && compatible;
}

PortRef GetPortAtOtherEnd(const PortRef& port)
{
    return Ledra::ConstCast(GetPortAtOtherEndConst(port));
}

ConstPortRef GetPortAtOtherEndConst(const ConstPortRef& port)
{
    const ConstMEPObjectRef owner = Port::GetOwnerOf(port);
    if (!owner) return nullptr;
    return owner->GetPortCount() == 1 ? port : owner->GetConstOtherEndPort(port);
}

ConstPortRef ChoosePortFromList(const std::vector<ConstPortRef>& candidates)
{
    if (candidates.size() < 2) return candidates.empty() ? nullptr : candidates.front();
    UI::PortListDlg dialog(candidates);
    return dialog.Invoke() ? dialog.GetChosenPort() : nullptr;
}

ConstPortRef GetSelectablePort(const ConstPortRef& port)
{
    if (!port) return port;
    const ConstPortRef partner = port->GetConnectedPortConst();
    return port->IsSidePort() || (partner && partner->IsSidePort()) ? nullptr : port;
}

bool IsPortInLineWithPoint(const Kelvra::BasicPoint& point, const ConstPortRef& port)
{
    return port && (point - port->GetPosition()).IsCodirectional(port->GetDirection());
}

}  // namespace Utility
