/*
 * Finds the module's objects, ports and owning elements by walking associations, without knowing
 * the module's classes. Element to object to port leads down, and ElementOf climbs back up through
 * the owners. FindLooseObjects uses that climb to find what has lost its place in the project.
 */
#include "standin/elements/ElementPorts.h"

#include "host/database/Association.h"
#include "host/database/Mellon.h"
#include "standin/core/Host.h"
#include "standin/elements/ChangeLog.h"

namespace Standin {

namespace {

using Ledra::Side;
using ObjectRef = Ledra::Ref<Ledra::Object>;

// These ids must match those under which the associations are registered, or every search through
// them yields null.
constexpr VM::Guid ObjectOfElement("4BDA1840-6297-4786-B4EF-09E6628452A3");
constexpr VM::Guid PortsOfObject("DE52F6B8-5AFC-41A9-84F3-7DB60838102B");
constexpr VM::Guid PortToPort("9F76E132-04A8-4A89-A2DB-FBA5A40992B6");

ObjectRef Follow(const VM::Guid& associationId, const Ledra::CommonRefUntyped& from, Side side,
                 std::size_t index = 0)
{
    const auto* association = Ledra::Association::Find(associationId);
    return association ? ObjectRef(association->GetPartner(from, side, index)) : nullptr;
}

}  // namespace

ObjectRef ModuleObjectOf(const Ledra::CommonRefUntyped& element)
{
    return Follow(ObjectOfElement, element, Side::Left);
}

Ledra::RefList<Ledra::Object> PortsOf(const Ledra::CommonRefUntyped& element)
{
    const ObjectRef object = ModuleObjectOf(element);
    Ledra::RefList<Ledra::Object> ports;
    // The number of ports found so far is the next index to ask for, and the first null ends the
    // list.
    while (const ObjectRef port = Follow(PortsOfObject, object, Side::Left, ports.size()))
        ports.push_back(port);
    return ports;
}

ObjectRef PartnerOf(const Ledra::CommonRefUntyped& port)
{
    // A joint has a left and a right end, and this port may stand at either, so both sides are
    // tried.
    const ObjectRef right = Follow(PortToPort, port, Side::Left);
    return right ? right : Follow(PortToPort, port, Side::Right);
}

Ledra::Ref<Elvo::GeneralElem> ElementOf(const Ledra::CommonRefUntyped& object)
{
    // Starts with the object itself, so an element yields itself; a chain of owners that ends
    // without an element yields null.
    ObjectRef holder(object.GetRecord());
    while (holder && !Ledra::Is<Elvo::GeneralElem>(holder)) holder = Ledra::GetOwnerObject(holder);
    return Ledra::DynamicCast<Elvo::GeneralElem>(holder);
}

Ledra::RefList<Ledra::Object> FindLooseObjects()
{
    Ledra::RefList<Ledra::Object> loose;
    for (const auto& objects : {GetObjectsOutsideProject(), CurrentJournal().GetObjects()}) {
        for (const ObjectRef& object : objects) {
            // Other kinds of objects, such as a FloorStructure, rightly belong to no element and
            // are passed over.
            const bool counts = Ledra::Is<Elvo::GeneralElem>(object) || Ledra::Is<Mellon::Object>(object);
            if (counts && !IsInProject(ElementOf(object))) loose.push_back(object);
        }
    }
    return loose;
}

}  // namespace Standin
