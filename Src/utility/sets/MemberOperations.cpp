/*
 * Holds the single-object steps that set passes and the element refresher call, along with list
 * versions for deleting objects and assigning systems to ports. The single-object functions test
 * for a missing object or element before touching it, and report that through their result.
 */
#include "utility/sets/MemberOperations.h"

#include "host/elements/ElementDatabase.h"
#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"

namespace Utility {

using ObjectModel::MEPObject;

bool DeleteMEPElement(const MEPObjectRef& object)
{
    if (!object) return false;
    MEPObject::DeleteElement(object);
    return true;
}

bool AddToProjectIfMissing(const MEPObjectRef& object)
{
    // An object already in the project also answers false, so a second pass over the same objects
    // reports failure though nothing is lost.
    if (!object || ObjectModel::IsInProjectDatabase(object)) return false;
    object->AddToProject();
    return true;
}

bool RefreshConnectionDataIfOutdated(const MEPObjectRef& object, bool force)
{
    if (!object) return false;
    if (force || object->IsConnectionDataOutdated()) object->UpdateConnectedConnectionData();
    // The result tells that the object exists, not that anything was rewritten.
    return true;
}

bool RecomputeReferenceZ(const MEPObjectRef& object)
{
    if (!object) return false;
    object->SetReferenceZFromPorts();
    return true;
}

bool NotifyHostElementChanged(const ConstMEPObjectRef& object)
{
    const auto element = MEPObject::GetSymbolOf(object);
    // A missing element and one outside a database both end up as null here, so one test covers
    // them.
    Elvo::ElementDatabase* database = element ? element->GetDatabase() : nullptr;
    if (database == nullptr) return false;
    database->NotifyElement(element, Elvo::ElementNotification::Changed);
    return true;
}

void DeleteAllObjects(std::vector<MEPObjectRef>& objects)
{
    for (const MEPObjectRef& object : objects) MEPObject::DeleteElement(object);
    // The references are dropped because their elements have just been deleted.
    objects.clear();
}

bool PortSystemSetter::operator()(const MEPObjectRef& object) const
{
    if (!object) return false;
    for (const PortRef& port : object->GetPorts()) port->SetSystemIndex(systemIndex);
    return true;
}

void ApplyPortSystemPairs(const std::vector<PortSystemPair>& pairs)
{
    // Pairs are applied in order, so if a port is listed twice, the later index stays. Pairs
    // without a port are passed over.
    for (const auto& [port, systemIndex] : pairs) {
        if (port) Ledra::ConstCast(port)->SetSystemIndex(systemIndex);
    }
}

void ApplyPortSystemPairsLogical(const std::vector<PortSystemPair>& pairs)
{
    for (const auto& [port, systemIndex] : pairs) {
        if (port) port.ModifyLogicalConst()->SetSystemIndex(systemIndex);
    }
}

}  // namespace Utility
