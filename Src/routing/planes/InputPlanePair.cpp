/*
 * Changes the plane mode first and the construction method only once the host has accepted the
 * plane, so that a refusal leaves the two matching.
 */
#include "routing/planes/InputPlanePair.h"

#include "routing/planes/InputCS.h"

namespace Routing {

namespace {

PlaneMode GetPlaneModeOf(ConstructionMethod method)
{
    switch (method) {
    case ConstructionMethod::WidthPlane: return PlaneMode::Width;
    case ConstructionMethod::HeightPlane: return PlaneMode::Height;
    case ConstructionMethod::PerpendicularPlane: return PlaneMode::Perpendicular;
    case ConstructionMethod::VerticalRise: return PlaneMode::Vertical;
    default: return PlaneMode::Level;
    }
}

}  // namespace

bool InputPlanePair::SwitchConstructionMethod(ConstructionMethod method)
{
    const PlaneMode formerMode = inputCS.GetPlaneMode();
    // Must precede UpdateTransformation, which builds the plane from the stored mode.
    inputCS.SetPlaneMode(GetPlaneModeOf(method));
    if (inputCS.UpdateTransformation()) {
        routingData.SetConstructionMethod(method);
        return true;
    }
    // Only the mode needs restoring, since a refused update leaves the transformation alone.
    inputCS.SetPlaneMode(formerMode);
    routingData.RequestMethodRefresh();
    return false;
}

}  // namespace Routing
