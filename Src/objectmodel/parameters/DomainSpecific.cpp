#include "objectmodel/parameters/DomainSpecific.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "ui/preferences/MEPPreferences.h"

namespace Utility {

using ObjectModel::MEPObject;
using ObjectModel::Subtype;
using Topology::Domain;

struct DomainSpecific::Row {
    RouteSubtypeTable route;
    Subtype flexibleStraight;
    std::vector<Subtype> junctions;
    double UI::MEPPreferences::*lengthLimit;
};

DomainSpecific DomainSpecific::Create(Domain domain)
{
    using enum Subtype;
    static const Row duct{{DuctRigidSegment, DuctBend, DuctTransition},
                          FlexibleDuct,
                          {DuctTee, DuctTakeOff, DuctWye},
                          &UI::MEPPreferences::ductSegmentLengthLimit};
    static const Row pipe{{PipeRigidSegment, PipeBend, PipeTransition},
                          None,
                          {PipeTee, PipeTakeOff, PipeWye},
                          &UI::MEPPreferences::pipeSegmentLengthLimit};
    static const Row cableCarrier{{CableCarrierRigidSegment, CableCarrierBend, CableCarrierTransition},
                                  None,
                                  {CableCarrierTee},
                                  &UI::MEPPreferences::cableCarrierSegmentLengthLimit};
    switch (domain) {
    case Domain::Pipe: return DomainSpecific(pipe);
    case Domain::CableCarrier: return DomainSpecific(cableCarrier);
    default: return DomainSpecific(duct);
    }
}

Subtype DomainSpecific::GetStraightSubtype() const
{
    const bool flexible =
        row->flexibleStraight != Subtype::None && Routing::CurrentRoutingData::Instance().IsFlexible();
    return flexible ? row->flexibleStraight : row->route.straight;
}

Subtype DomainSpecific::GetRigidStraightSubtype() const
{
    return row->route.straight;
}

std::vector<Subtype> DomainSpecific::GetJunctionSubtypes() const
{
    return row->junctions;
}

const RouteSubtypeTable& DomainSpecific::GetRouteSubtypeTable() const
{
    return row->route;
}

double DomainSpecific::GetPreferenceValue() const
{
    return UI::MEPPreferences::Instance().*(row->lengthLimit);
}

const RouteSubtypeTable& GetDomainSubtypeTable(Domain domain)
{
    return DomainSpecific::Create(domain).GetRouteSubtypeTable();
}

namespace {

/// A default that its part leaves without one of its ends cannot be joined into a run, so it counts as one
/// that could not be made.
template <class Kind>
Ledra::Ref<Kind> CreateDefault(Subtype subtype)
{
    const ObjectModel::MEPObjectRef object = MEPObject::CreateElement(subtype);
    const Ledra::Ref<Kind> result = Kind::CastFrom(object);
    if (result && ObjectModel::HasEndPorts(*result)) return result;
    MEPObject::DeleteElement(object);
    return nullptr;
}

}  // namespace

Ledra::Ref<ObjectModel::RigidSegment> CreateDefaultRigidSegment(const RouteSubtypeTable& table)
{
    return CreateDefault<ObjectModel::RigidSegment>(table.straight);
}

Ledra::Ref<ObjectModel::Bend> CreateDefaultBend(const RouteSubtypeTable& table)
{
    return CreateDefault<ObjectModel::Bend>(table.bend);
}

Ledra::Ref<ObjectModel::Transition> CreateDefaultTransition(const RouteSubtypeTable& table)
{
    return CreateDefault<ObjectModel::Transition>(table.transition);
}

}  // namespace Utility
