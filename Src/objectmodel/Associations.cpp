/*
 * Gives each link a fixed GUID and, for the two that run from container to content, ownership by
 * the left side.
 */
#include "objectmodel/Associations.h"

#include "host/elements/Symb.h"
#include "objectmodel/MEPObject.h"

namespace ObjectModel {

const Ledra::Association11<BexelElem::Symb, MEPObject> SymbolToMEPObjectAssociation{
    VM::Guid("4BDA1840-6297-4786-B4EF-09E6628452A3"), {.ownership = Ledra::Ownership::LeftOwnsRight}};

const Ledra::OrderedAssociation1N<MEPObject, Topology::Port> MEPObjectToPortsAssociation{
    VM::Guid("DE52F6B8-5AFC-41a9-84F3-7DB60838102B"), {.ownership = Ledra::Ownership::LeftOwnsRight}};

// Without an ownership option, as both ports already belong to their MEP objects.
const Ledra::Association11<Topology::Port, Topology::Port> PortToPortAssociation{
    VM::Guid("9F76E132-04A8-4a89-A2DB-FBA5A40992B6")};

}  // namespace ObjectModel
