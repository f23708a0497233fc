/*
 * Sets shapes, sizes, settings and systems on the leading ports of an element and measures its
 * ends. The loops over ports go through one helper that skips a missing port. Apart from
 * StandOnPort and a system change that asks for it, the functions do not call Regenerate
 * themselves, so the caller sees to it.
 */
#include "objectmodel/EndPorts.h"

#include "objectmodel/MEPObject.h"
#include "topology/DuctConnector.h"
#include "utility/elements/Attributes.h"

#include <algorithm>

namespace ObjectModel {

bool HasEndPorts(const MEPObject& object)
{
    return object.GetConstPort(0) && object.GetConstPort(1);
}

using Topology::ConstPortRef;
using Topology::PortRef;

namespace {

template <class Change>
void ChangeFirstPorts(MEPObject& object, int count, Change change)
{
    for (int index = 0; index < count; ++index) {
        if (const PortRef port = object.GetPort(index)) change(*port);
    }
}

}  // namespace

void SetEndShapes(MEPObject& object, Topology::Shape shape)
{
    ChangeFirstPorts(object, EndPortCount, [&](Topology::Port& end) { end.SetShape(shape); });
}

void SetEndWidths(MEPObject& object, double width)
{
    ChangeFirstPorts(object, EndPortCount, [&](Topology::Port& end) { end.SetWidth(width); });
}

void SetEndHeights(MEPObject& object, double height)
{
    ChangeFirstPorts(object, EndPortCount, [&](Topology::Port& end) { end.SetHeight(height); });
}

void MatchEndsToPort(MEPObject& object, const ConstPortRef& target, bool swapSizes)
{
    ChangeFirstPorts(object, EndPortCount,
                     [&](Topology::Port& end) { end.AdoptSettingsFrom(target, swapSizes); });
}

void MatchPortAndOppositeTo(MEPObject& object, const PortRef& port, const ConstPortRef& target,
                            bool swapSizes)
{
    port->AdoptSettingsFrom(target, swapSizes);
    if (const PortRef opposite = object.GetOppositePort(port)) opposite->AdoptSettingsFrom(target, swapSizes);
}

void AddLeadingPort(std::vector<PortRef>& ports, const PortRef& leader, const PortRef& follower)
{
    // A null follower adds nothing. With only the follower listed, the leader is appended; with
    // neither or both listed, the list stays as it is.
    const auto isListed = [&](const PortRef& port) { return std::ranges::find(ports, port) != ports.end(); };
    if (follower && isListed(follower) && !isListed(leader)) ports.push_back(leader);
}

void SetSystemOfFirstPorts(MEPObject& object, int portCount, std::int16_t system, bool regenerate)
{
    const ConstPortRef first = object.GetConstPort(0);
    // Only port 0 is tested; its domain stands for that of the other ports.
    if (!first || !Utility::IsMEPSystemUsableForDomain(system, first->GetDomain())) return;

    if (regenerate) object.SetProgramFlag();
    ChangeFirstPorts(object, portCount, [&](Topology::Port& port) { port.SetSystemIndex(system); });
    if (regenerate) object.Regenerate();
}

ConstPortRef GetOpposedEnd(const MEPObject& object, const ConstPortRef& port)
{
    const ConstPortRef other = port ? object.GetConstOtherEndPort(port) : nullptr;
    // Unit directions that face apart cancel out: (1, 0, 0) and (-1, 0, 0) sum to zero, while the
    // ends of a right-angled bend, (1, 0, 0) and (0, 1, 0), leave a length of about 1.41 and give
    // null.
    const bool opposed =
        other && (port->GetDirection() + other->GetDirection()).IsNotLongerThan(Kelvra::Tolerance);
    return opposed ? other : nullptr;
}

double GetWallThicknessOf(const ConstPortRef& port)
{
    const auto duct = Topology::DuctConnector::CastFrom(port);
    return duct ? duct->GetWallThickness() : 0.0;
}

double GetOuterHalfSize(const ConstPortRef& port, bool alongHeight)
{
    // A duct 400 wide with a wall of 1 gives 201; for other ports it is half the size alone.
    return (alongHeight ? port->GetHeight() : port->GetWidth()) / 2.0 + GetWallThicknessOf(port);
}

void AdoptSystemLayerAndInsulation(MEPObject& object, std::int16_t system, const ConstMEPObjectRef& neighbour)
{
    // The system is set even without a neighbour.
    object.SetMEPSystem(system, /*regenerate=*/false);
    if (!neighbour) return;
    object.SetLayer(neighbour->GetLayer());
    object.CopyInsulationFrom(neighbour);
}

void StandOnPort(MEPObject& object, const ConstPortRef& target, bool updateSymbol)
{
    const PortRef first = object.GetPort(0);
    object.SetProgramFlag();
    // Regenerate comes last, so that it covers position, size, system, layer and insulation
    // together. The target must not be null, as its system and owner are read.
    object.PlaceAtPort(first, target, /*roll=*/0.0);
    object.MatchSizeToPort(first, target, /*swapSizes=*/false);
    AdoptSystemLayerAndInsulation(object, target->GetSystemIndex(), target->GetOwner());
    object.Regenerate(updateSymbol);
}

}  // namespace ObjectModel
