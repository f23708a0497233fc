#include "utility/ports/MepPortPair.h"

#include "objectmodel/MEPObject.h"
#include "utility/ports/PortOperations.h"

#include <algorithm>

namespace Utility {
namespace {

using Topology::Port;

/// The ports through which a walk from the run's start enters its elements. A ring is walked once.
std::vector<PortRef> CollectEntryPorts(const MepPortPair& run)
{
    std::vector<PortRef> ports;
    MepPortPair walk = run.Reversed();
    while (walk.HasSecond()) {
        ports.push_back(walk.second);
        walk.AdvanceAlongChain();
        if (walk.second == run.first) break;
    }
    return ports;
}

}  // namespace

bool MepPortPair::AreBothMissing() const
{
    return !first && !second;
}

bool MepPortPair::HasOnlyFirst() const
{
    return first && !second;
}

bool MepPortPair::HasSecond() const
{
    return second.ObjectExists();
}

MEPObjectRef MepPortPair::GetSecondOwner() const
{
    return Port::GetOwnerOf(second);
}

MepPortPair MepPortPair::Connect(const MepPortPair& other)
{
    if (!first) {
        *this = other;
    } else if (other.first) {
        ConnectPorts(second, other.first);
        second = other.second;
    }
    return *this;
}

MepPortPair MepPortPair::ConnectPortPair(const MepPortPair& other) const
{
    return MepPortPair(*this).Connect(other);
}

void MepPortPair::FollowChainToOpenEnd()
{
    PortRef entry = first;
    do {
        second = OtherEndPortOf(entry);
        entry = Port::GetConnectedPortOf(second);
    } while (entry && entry != first);

    if (entry) second = nullptr;
}

void MepPortPair::AdvanceAlongChain()
{
    const PortRef lastEntry = OtherEndPortOf(first);
    second = lastEntry && second != lastEntry ? Port::GetConnectedPortOf(OtherEndPortOf(second)) : nullptr;
}

PortRef OtherEndPortOf(const PortRef& port)
{
    const MEPObjectRef owner = Port::GetOwnerOf(port);
    return owner ? owner->GetOtherEndPort(port) : nullptr;
}

MepPortPair GetRunEndPorts(const std::vector<MEPObjectRef>& objects)
{
    if (objects.empty()) return {};
    return {objects.front()->GetPort(0), objects.back()->GetPort(1)};
}

std::vector<MEPObjectRef> CollectChainOwners(const MepPortPair& run)
{
    std::vector<MEPObjectRef> owners;
    for (const PortRef& port : CollectEntryPorts(run)) owners.push_back(port->GetModifiableOwner());
    return owners;
}

bool ChainHasNoVerticalProfiledPort(const MepPortPair& run)
{
    return std::ranges::all_of(CollectChainOwners(run),
                               [](const MEPObjectRef& owner) { return owner->HasNoVerticalProfiledPort(); });
}

bool CheckChainConnections(const MepPortPair& run)
{
    return std::ranges::all_of(CollectEntryPorts(run), [](const PortRef& port) {
        return CanConnectPorts(port, port->GetConnectedPortConst());
    });
}

}  // namespace Utility
