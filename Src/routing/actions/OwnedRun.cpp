/*
 * Ties the life of a run's elements to one owner, found through its end ports.
 */
#include "routing/actions/OwnedRun.h"

#include "objectmodel/MEPObject.h"

#include <utility>

namespace Routing {

OwnedRun::OwnedRun(const ObjectModel::MEPObjectRef& element)
{
    if (element) ports = Utility::GetRunEndPorts({element});
}

OwnedRun& OwnedRun::operator=(OwnedRun&& other) noexcept
{
    // The old run moves into a local, whose destructor deletes it on return; self-assignment
    // leaves the run intact.
    const OwnedRun former(std::exchange(ports, other.Release()));
    return *this;
}

OwnedRun::~OwnedRun()
{
    for (const ObjectModel::MEPObjectRef& element : Utility::CollectChainOwners(ports))
        ObjectModel::MEPObject::DeleteElement(element);
}

Utility::MepPortPair OwnedRun::Release()
{
    return std::exchange(ports, {});
}

}  // namespace Routing
