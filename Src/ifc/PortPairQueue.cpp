/*
 * Stores pairs in a vector in order of arrival and indexes their places by port, so a port is
 * found without a scan of the whole queue. Taking a pair only empties its place, which keeps the
 * stored indices valid.
 */
#include "ifc/PortPairQueue.h"

#include "topology/Port.h"

namespace IFC {

using Topology::PortRef;

void PortPairQueue::Append(const PortRef& first, const PortRef& second)
{
    placesOfPort[first].push_back(pairs.size());
    placesOfPort[second].push_back(pairs.size());
    pairs.emplace_back(Pair{first, second});
}

PortRef PortPairQueue::FindPartner(const PortRef& port) const
{
    const std::optional<std::size_t> place = FindFirstPlace(port);
    if (!place) return nullptr;
    const auto& [first, second] = *pairs[*place];
    return first == port ? second : first;
}

PortRef PortPairQueue::TakePartner(const PortRef& port)
{
    const PortRef partner = FindPartner(port);
    // The partner was copied out above, because the reset destroys the pair's own references.
    if (const std::optional<std::size_t> place = FindFirstPlace(port)) pairs[*place].reset();
    return partner;
}

std::optional<std::size_t> PortPairQueue::FindFirstPlace(const PortRef& port) const
{
    const auto places = placesOfPort.find(port);
    if (places == placesOfPort.end()) return std::nullopt;
    for (const std::size_t place : places->second)
        if (pairs[place]) return place;
    return std::nullopt;
}

}  // namespace IFC
