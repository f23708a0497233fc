#pragma once

#include "host/database/Association.h"
#include "objectmodel/Refs.h"

namespace BexelElem {
class Symb;
}

// The three links of the model. The host stores none of them; reading an MEP object makes them anew.
namespace ObjectModel {

/// The element owns its MEP object.
extern const Ledra::Association11<BexelElem::Symb, MEPObject> SymbolToMEPObjectAssociation;
/// The object owns its ports; their order is that of the rows of the port arrays.
extern const Ledra::OrderedAssociation1N<MEPObject, Topology::Port> MEPObjectToPortsAssociation;
extern const Ledra::Association11<Topology::Port, Topology::Port> PortToPortAssociation;

}  // namespace ObjectModel
