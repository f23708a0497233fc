#include "objectmodel/parameters/ElementParams.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"

namespace Utility {

using namespace ObjectModel;
using Topology::Domain;

namespace {

void SetEndSections(MEPObject& object, const Topology::PortSize& section)
{
    SetEndShapes(object, section.shape);
    SetEndWidths(object, section.width);
    SetEndHeights(object, section.height);
}

void SetEndConnectorSizes(MEPObject& object, Domain domain, const std::optional<double>& size)
{
    for (int index = 0; size && index < EndPortCount; ++index) {
        const Topology::PortRef end = object.GetPort(index);
        if (end && end->GetDomain() == domain) end->SetConnectorHeightOrDiameter(*size);
    }
}

/// A connector size of exactly -1 is one that was never set, and leaves the ports' own.
std::optional<double> GivenConnectorSize(double size)
{
    constexpr double Unset = -1.0;
    return size == Unset ? std::nullopt : std::optional(size);
}

}  // namespace

void CommonParams::ReadCrossSection(const Routing::CurrentRoutingData& routing)
{
    insulationShown = routing.GetInsulation();
    insulationThickness = routing.GetInsulationThickness();
    systemIndex = routing.GetMEPSystemIndex();
    layerIndex = routing.GetLayerIndex();
}

void CommonParams::SetConnectionSettings(const Routing::CurrentRoutingData& routing)
{
    connectionType = routing.GetConnectionType();
    covered = routing.GetCableTrayCover();
    connectorHeight = GivenConnectorSize(routing.GetConnectorHeight());
    connectorDiameter = GivenConnectorSize(routing.GetConnectorDiameter());
}

void CommonParams::UpdateObject(const MEPObjectRef& object) const
{
    object->Regenerate();
}

void CommonParams::ApplyCommonToObject(MEPObject& object, bool resetOrientation) const
{
    if (resetOrientation) {
        object.ResetOrientation();
        object.SetPositionFrame({.axes = {direction, widthDirection}});
    }
    if (object.SupportsInsulation()) {
        object.SetInsulationShown(insulationShown);
        object.SetInsulationThickness(insulationThickness);
    }
    object.SetMEPSystem(systemIndex, /*regenerate=*/false);
    if (connectionType != Topology::ConnectionType()) {
        for (int index = 0; index < EndPortCount; ++index) {
            if (const Topology::PortRef end = object.GetPort(index)) end->SetConnectionType(connectionType);
        }
    }
    object.SetLayer(layerIndex);
    object.SetLocation(location);
}

void CommonParams::ApplyDomainSetting(MEPObject& object) const
{
    switch (domain) {
    case Domain::Pipe: SetEndConnectorSizes(object, Domain::Pipe, connectorDiameter); break;
    case Domain::CableCarrier:
        if (auto* carrier = dynamic_cast<ICableCarrier*>(&object)) carrier->SetCovered(covered);
        break;
    default: SetEndConnectorSizes(object, Domain::Duct, connectorHeight); break;
    }
}

void RigidSegmentParams::ApplyToObject(const Ledra::Ref<RigidSegment>& segment) const
{
    ApplyCommonToObject(*segment, /*resetOrientation=*/true);
    segment->SetStraightLength(straightLength);
    segment->SetProgramFlag();
    SetEndSections(*segment, section);
    ApplyDomainSetting(*segment);
}

void RigidSegmentParams::UpdateObjectWithReferenceZ(const MEPObjectRef& object, bool updateSymbol) const
{
    object->Regenerate(updateSymbol);
    object->SetReferenceZFromPorts();
}

void BendParams::ReadCrossSection(const Routing::CurrentRoutingData& routing)
{
    CommonParams::ReadCrossSection(routing);
    bendType = routing.GetBendType();
}

void BendParams::ApplyToObject(const Ledra::Ref<Bend>& bend, bool resetOrientation) const
{
    ApplyCommonToObject(*bend, resetOrientation);
    bend->SetProgramFlag();
    bend->SetBendAngle(bendAngle);
    SetEndSections(*bend, section);
    bend->SetBendTypeId(bendType);
    ApplyDomainSetting(*bend);
}

void TransitionParams::ApplyToObject(const Ledra::Ref<Transition>& transition) const
{
    ApplyCommonToObject(*transition, /*resetOrientation=*/true);
    transition->SetOffsetY(offsetY);
    transition->SetOffsetZ(offsetZ);
    transition->SetProgramFlag();
    transition->SetFirstPortShape(firstSection.shape);
    transition->SetWidth(firstSection.width);
    transition->SetHeight(firstSection.height);
    transition->SetSecondPortShape(secondSection.shape);
    transition->SetSecondPortWidth(secondSection.width);
    transition->SetSecondPortHeight(secondSection.height);
    // Once more, after the settings of the ports.
    transition->SetLayer(layerIndex);
    ApplyDomainSetting(*transition);
}

void TransitionParams::UpdateObject(const MEPObjectRef& object) const
{
    CommonParams::UpdateObject(object);
    object->SetReferenceZFromPorts();
}

}  // namespace Utility
