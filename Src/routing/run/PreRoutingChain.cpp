/*
 * Builds a chain of elements at a start port and owns them until the caller takes their end ports.
 * Two lists are kept: one holds what the chain must still delete, the other what it draws.
 * Appending and removing change both in step, while the hand-over empties only the first, so the
 * elements are still drawn afterwards.
 */
#include "routing/run/PreRoutingChain.h"

#include <utility>

#include "objectmodel/MEPObject.h"
#include "utility/ports/PortOperations.h"

namespace Routing {

using ObjectModel::MEPObject;
using ObjectModel::MEPObjectRef;

PreRoutingChain::~PreRoutingChain()
{
    for (; !created.empty(); created.pop_back()) MEPObject::DeleteElement(created.back());
}

void PreRoutingChain::SetStart(const MEPObjectRef& object, const Topology::PortRef& port)
{
    startObject = object;
    startPort = port;
}

MEPObjectRef PreRoutingChain::GetLastCreated() const
{
    return created.empty() ? nullptr : created.back();
}

Topology::PortRef PreRoutingChain::GetOpenPort() const
{
    return created.empty() ? startPort : created.back()->GetPort(1);
}

void PreRoutingChain::Append(const MEPObjectRef& element)
{
    // The first element is not joined to the start port here; only later ones are connected to the
    // element before.
    if (!created.empty()) Utility::ConnectPorts(GetOpenPort(), element->GetPort(0));
    created.push_back(element);
    drawList.push_back(element);
}

void PreRoutingChain::AppendRun(const std::vector<MEPObjectRef>& elements)
{
    needsRouting = false;
    if (elements.empty()) return;

    Append(elements.front());
    created.insert(created.end(), elements.begin() + 1, elements.end());
    drawList.insert(drawList.end(), elements.begin() + 1, elements.end());
}

void PreRoutingChain::RemoveLast()
{
    if (created.empty()) return;

    const MEPObjectRef removed = created.back();
    created.pop_back();
    drawList.pop_back();
    // The port is freed before the deletion, while the element still exists.
    if (removed && !created.empty()) Utility::DisconnectPort(removed->GetPort(0));
    MEPObject::DeleteElement(removed);
}

Utility::MepPortPair PreRoutingChain::TakePortPair()
{
    std::erase_if(created, [](const MEPObjectRef& element) { return !element; });
    return Utility::GetRunEndPorts(std::exchange(created, {}));
}

void PreRoutingChain::DrawAll() const
{
    for (const MEPObjectRef& element : drawList)
        if (element) element->DrawFeedback();
}

}  // namespace Routing
