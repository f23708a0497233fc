#pragma once

#include <vector>

#include "geometry/services/HostEnvironment.h"
#include "objectmodel/Refs.h"
#include "routing/CurrentRoutingData.h"
#include "routing/run/RoutingStoryInfo.h"
#include "utility/DatabaseContext.h"

namespace Routing {

/// What the pieces of one routing run share.
struct PlacementContext {
    bool BeganInFloorPlan() const { return databaseContext.GetType() == DatabaseType::FloorPlan; }

    /// The existing objects that the route changes. The host hears of them at the commit.
    std::vector<ObjectModel::MEPObjectRef> touchedObjects;
    RoutingStoryInfo storyInfo;
    CurrentRoutingData& routingData = CurrentRoutingData::Instance();
    Utility::DatabaseContext databaseContext;
    Elvo::ElementDatabase* currentDatabase = Kelvra::GetCurrentDatabase();
};

}  // namespace Routing
