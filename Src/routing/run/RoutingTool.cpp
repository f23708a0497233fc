/*
 * Starts a routing run through two deferred calls: the first sets the host's tool for the current
 * domain, the second places the route.
 */
#include "routing/run/RoutingTool.h"

#include "host/HostApi.h"
#include "host/library/HostLibraryServices.h"
#include "host/services/HostServices.h"
#include "host/services/InputService.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "routing/run/Placeable.h"

namespace Routing {

namespace {

void RunRoutingTool()
{
    Placeable().Place();
}

/// The host changes its tool between two callbacks, so the run itself is deferred once more.
void ScheduleRoutingRun()
{
    const auto domain = Utility::DomainSpecific::Create(CurrentRoutingData::Instance().GetDomain());
    const auto straight = static_cast<std::uint32_t>(domain.GetStraightSubtype());
    if (const auto tool = HostApi::LibraryServices().GetTool(straight))
        HostApi::Services().SetCurrentTool(*tool);
    // Deferred even when the library has no tool to select.
    HostApi::Services().DeferCall(&RunRoutingTool);
}

}  // namespace

void StartRouting()
{
    // Counted before the interruption, which could change the number: 0 only schedules, 1
    // interrupts and schedules, 2 only interrupts.
    const int runningInputs = HostApi::GetInputService()->GetRunningInputCount();
    if (runningInputs > 0) HostApi::InterfaceControl(Interface::InterruptInput{});
    if (runningInputs <= 1) HostApi::Services().DeferCall(&ScheduleRoutingRun);
}

}  // namespace Routing
