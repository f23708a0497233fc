#include "routing/run/OneClick.h"

#include <vector>

#include "geometry/HostCoords.h"
#include "routing/CurrentRoutingData.h"
#include "routing/run/LayerCheck.h"
#include "utility/input/HostInputPlane.h"
#include "utility/input/SnapQueries.h"

namespace Routing {

OneClick::OneClick(CurrentRoutingData& routingData) : routingData(routingData)
{
    routingData.Attach(this);
}

OneClick::~OneClick()
{
    routingData.Detach(this);
}

void OneClick::Pick(const std::string& prompt)
{
    point = {};
    picking = true;
    const bool accepted = interactor.emplace(drawer).GetPoint(point, prompt) == InputResult::Accepted;
    picking = false;

    const std::vector<NeigData> snaps = Utility::CollectMEPNeigsAtPoint(point);
    snap = snaps.empty() ? NeigData() : snaps.front();
    status = accepted ? LayerCheck(routingData).Run() : RoutingResult::Abort;
}

Kelvra::PointTriple OneClick::GetResult() const
{
    const bool onHotspot = snap.IsValid() && !snap.IsOnNeig();
    const std::optional<VM::Coord3> hotspot = onHotspot ? snap.GetPoint() : std::nullopt;
    return {.raw = point, .onElement = hotspot ? Kelvra::ToPoint(*hotspot) : point, .second = point};
}

void OneClick::Update(const CurrentRoutingData&, const RoutingFieldMask& changed)
{
    // The start is clicked on the level plane of the routing elevation, so an elevation entered on the
    // palette while the click waits moves that plane; otherwise the route would start at the old height.
    if (picking && changed.Test(CurrentRoutingDataFields::EnteredElevation))
        Utility::SetHostInputPlane({0.0, 0.0, routingData.GetElevation()}, Kelvra::UnitZ);
    if (interactor && changed.Test(CurrentRoutingDataFields::FinishRouting))
        interactor->CancelInput(InputResult::Finished);
}

}  // namespace Routing
