/*
 * Asks for a first point in a loop and ends with an abort, with the bare pick left in the caller's
 * click, or with a drawn polygon's elements kept until they are taken.
 */
#include "routing/run/PolygonRouteInput.h"

#include "geometry/HostCoords.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "routing/assembly/PolygonRoute.h"
#include "routing/run/OneClick.h"
#include "ui/common/StatusBarPrompt.h"

namespace Routing {

PolygonRouteInput::Outcome PolygonRouteInput::Run()
{
    HostServices& host = HostApi::Services();
    for (;;) {
        UI::StatusBarPrompt prompt(UI::PromptMode::Routing);
        prompt.SetPrompt(UI::RoutingPrompt::FirstDuctNode);
        prompt.SetDetail(UI::RoutingDetail::DefineNewSegment);
        prompt.UpdateMessage();

        click.Pick(prompt.GetPromptText());
        if (click.GetStatus() != RoutingResult::Ok) return Outcome::Aborted;
        // Asked after the pick, so that polygon input is judged anew for every click, including
        // one after an abandoned polygon.
        if (!host.IsPolygonInputWanted()) return Outcome::SingleClick;

        if (const auto polygon = host.InputPolygon(Kelvra::ToCoord(click.GetResult().raw))) {
            objects = PolygonRoute().Route(*polygon);
            return Outcome::Polygon;
        }
    }
}

}  // namespace Routing
