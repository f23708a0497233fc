/*
 * Builds a single flexible duct along the control points of a path and hands back its two end
 * ports. Each request for the ports deletes the duct held so far and makes another, which gets its
 * settings and shape before one regeneration. The destructor deletes the duct that is still held,
 * whereas a reset only drops the reference, so that duct is no longer deleted from here.
 */
#include "routing/assembly/FlexAssembler.h"

#include "geometry/CubicSpline.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/assembly/SectionParams.h"
#include "routing/path/FlexRouteSegments.h"
#include "ui/common/AlertBuilder.h"

#include <utility>

namespace Routing {

using ObjectModel::FlexibleSegment;
using ObjectModel::MEPObject;

namespace {

void ApplySettings(FlexibleSegment& duct, const CurrentRoutingData& routingData)
{
    if (duct.SupportsInsulation()) {
        duct.SetInsulationShown(routingData.GetInsulation());
        duct.SetInsulationThickness(routingData.GetInsulationThickness());
    }
    // Regeneration is put off, since GetEndPorts regenerates once, after the shape is set as well.
    duct.SetMEPSystem(routingData.GetMEPSystemIndex(), /*regenerate=*/false);
    duct.SetLayer(routingData.GetLayerIndex());
}

/// The far end is left free; it is turned when it is connected.
void LayAlongPath(FlexibleSegment& duct, const FlexRouteSegments& path)
{
    constexpr double Precision = 10.0;  // chords within 10 cm of the curve
    Math::CubicSpline curve;
    curve.SetPointArray(path.GetControlPoints());
    curve.SetEndCondition(Math::CubicSpline::End::Start, path.GetStartAxes().direction,
                          path.GetStartAxes().widthDirection);
    curve.Tessellate(Precision);

    duct.SetLocation(path.GetControlPoints().front());
    duct.SetControlPoints(path.GetControlPoints());
    duct.GetPort(0)->SetDirections({curve.GetStartDirection(), curve.GetStartNormal()});
    duct.GetPort(1)->SetDirections({curve.GetEndDirection(), curve.GetEndNormal()});
}

}  // namespace

FlexAssembler::FlexAssembler(const CurrentRoutingData& routingData, const FlexRouteSegments& path)
    : routingData(routingData), path(path)
{
}

FlexAssembler::~FlexAssembler()
{
    MEPObject::DeleteElement(duct);
}

Utility::MepPortPair FlexAssembler::GetEndPorts()
{
    // The member is emptied ahead of the early returns below, so that a path without segments or a
    // failed creation leaves no reference to a deleted duct.
    MEPObject::DeleteElement(std::exchange(duct, nullptr));
    if (!path.HasSegments()) return {};

    const Ledra::Ref<FlexibleSegment> created = CreateFlexibleDuct(routingData);
    if (!created) {
        UI::ShowMissingLibraryPartsAlert();
        return {};
    }
    // Held from here on, so that the next call or the destructor deletes this duct.
    duct = created;

    ApplySettings(*created, routingData);
    LayAlongPath(*created, path);
    created->Regenerate();
    return {created->GetPort(0), created->GetPort(1)};
}

}  // namespace Routing
