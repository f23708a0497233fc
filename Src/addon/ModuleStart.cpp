/*
 * Connects the module to the host at start and takes it apart at the end. InitializeModule
 * acquires the services that later steps call, registers the callbacks and observers, then fills
 * the connection types and bend names. ShutdownModule detaches the same observers, drops a waiting
 * system update and releases the services last, since steps before that still use them.
 */
#include "addon/ModuleStart.h"

#include "addon/MEPCallbackSet.h"
#include "addon/MEPSystemObserver.h"
#include "addon/SolvanePreferences.h"
#include "addon/reactions/FloorStructureObserver.h"
#include "geometry/events/AddOnEventNotifier.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "objectmodel/fittings/BendType.h"
#include "routing/CurrentRoutingData.h"
#include "routing/palette/RoutingPaletteEnabler.h"
#include "topology/ConnectionType.h"

namespace AddOn {
namespace {

std::vector<std::string> bendTypeNames;

void LoadBendTypeNames()
{
    // Starts afresh, so that a second start of the module does not list each name twice.
    bendTypeNames.clear();
    // Numbering starts at 1, so the name of type n is at index n - 1: type 1 is at index 0.
    for (int type = 1; type <= static_cast<int>(ObjectModel::BendType::SegmentedStandingSeam); ++type)
        bendTypeNames.push_back(ObjectModel::GetBendTypeName(static_cast<ObjectModel::BendType>(type)));
}

/// They hear of each event in this order, so the preferences are loaded before a palette shows them.
std::vector<Kelvra::IAddOnEventObserver*> GetEventObservers()
{
    return {&Routing::CurrentRoutingData::Instance(), &SolvanePreferences::Instance(),
            &Routing::RoutingPaletteEnabler::Instance()};
}

}  // namespace

void InitializeModule()
{
    HostApi::AcquireServices();
    HostApi::Services().RegisterMEPCallbacks(&MEPCallbackSet::Instance());
    for (Kelvra::IAddOnEventObserver* observer : GetEventObservers())
        Kelvra::AddOnEventNotifier::Get().Attach(observer);

    HostApi::Services().AddAttributeObserver(Editing::MEPSystemObserver::Instance());
    Elvo::GetChangeManager().Attach(Editing::FloorStructureObserver::Instance());

    Topology::RegisterConnectionTypes();
    LoadBendTypeNames();
    Routing::CurrentRoutingData::Instance().NotifyAllFields();
}

void ShutdownModule()
{
    Elvo::GetChangeManager().Detach(Editing::FloorStructureObserver::Instance());
    for (Kelvra::IAddOnEventObserver* observer : GetEventObservers())
        Kelvra::AddOnEventNotifier::Get().Detach(observer);
    HostApi::Services().RemoveAttributeObserver(Editing::MEPSystemObserver::Instance());
    // Comes after the observer is removed, so that no further event refills the list that this
    // empties.
    Editing::MEPSystemObserver::Instance().Reset();
    HostApi::Services().RegisterMEPCallbacks(nullptr);
    HostApi::ReleaseServices();
}

const std::vector<std::string>& BendTypeNameList()
{
    return bendTypeNames;
}

}  // namespace AddOn
