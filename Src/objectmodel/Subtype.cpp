/*
 * Sorts the element kinds into duct, pipe and cable carrier with one switch, where each group of
 * labels shares a return. A kind added to the enumeration gets None until it is listed here.
 */
#include "objectmodel/Subtype.h"

namespace ObjectModel {

Topology::Domain GetSubtypeDomain(Subtype subtype)
{
    using enum Subtype;
    switch (subtype) {
    case DuctRigidSegment:
    case DuctBend:
    case DuctTerminal:
    case DuctTee:
    case DuctTransition:
    case DuctInlineDevice:
    case DuctTakeOff:
    case DuctWye:
    case DuctFitting:
    case FlexibleDuct: return Topology::Domain::Duct;
    case PipeRigidSegment:
    case PipeBend:
    case PipeTerminal:
    case PipeTee:
    case PipeWye:
    case PipeTransition:
    case PipeTakeOff:
    case PipeInlineDevice:
    case PipeFitting: return Topology::Domain::Pipe;
    case CableCarrierRigidSegment:
    case CableCarrierBend:
    case CableCarrierTee:
    case CableCarrierTransition:
    case CableCarrierFitting: return Topology::Domain::CableCarrier;
    // FlowEquipment lands here too, along with Subtype::None and unknown codes.
    default: return Topology::Domain::None;
    }
}

}  // namespace ObjectModel
