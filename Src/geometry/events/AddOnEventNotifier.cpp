/*
 * Translates each host event mask into a call on the attached observers. The host enters through
 * the static callback, which passes the mask to the single shared notifier; that looks it up in a
 * table and broadcasts the matching operation.
 */
#include "geometry/events/AddOnEventNotifier.h"

namespace Kelvra {
namespace {

struct HostEventRow {
    std::uint32_t mask;
    // Calling through this member pointer still dispatches virtually, so an observer's override
    // runs.
    void (IAddOnEventObserver::*operation)();
};

constexpr HostEventRow HostEvents[] = {
    {0x1, &IAddOnEventObserver::OnHostEvent1},           {0x2, &IAddOnEventObserver::OnHostEvent2},
    {0x4, &IAddOnEventObserver::OnHostEvent4},           {0x8, &IAddOnEventObserver::OnHostEvent8},
    {0x10, &IAddOnEventObserver::OnHostEvent10},         {0x20, &IAddOnEventObserver::OnHostEvent20},
    {0x40, &IAddOnEventObserver::OnHostEvent40},         {0x8000, &IAddOnEventObserver::OnHostEvent8000},
    {0x10000, &IAddOnEventObserver::OnHostEvent10000},   {0x80000, &IAddOnEventObserver::OnHostEvent80000},
    {0x100000, &IAddOnEventObserver::OnHostEvent100000},
};

}  // namespace

AddOnEventNotifier& AddOnEventNotifier::Get()
{
    static AddOnEventNotifier notifier;
    return notifier;
}

ErrorCode AddOnEventNotifier::HostEventCallback(std::uint32_t mask)
{
    Get().Dispatch(mask);
    return NoError;
}

void AddOnEventNotifier::Dispatch(std::uint32_t mask) const
{
    // Whole masks are compared, not bits: 0x3 matches no row, although 0x1 and 0x2 both exist.
    for (const HostEventRow& event : HostEvents)
        if (event.mask == mask) Broadcast(event.operation);
}

}  // namespace Kelvra
