#pragma once

#include <vector>

#include "host/database/Ref.h"

namespace ObjectModel {
class Bend;
}

// Measures the bends that a route with the current settings would get.
namespace Routing {

class CurrentRoutingData;

/// A right-angled bend outside the project, for the caller to delete. Null without a default bend.
Ledra::Ref<ObjectModel::Bend> CreateProbeBend(const CurrentRoutingData& routingData);

/// The distances from a bend's corner to its ports.
struct BendLegs {
    double inlet = 0.0;
    double outlet = 0.0;
};

/// One entry for each angle.
std::vector<BendLegs> ComputeBendLegs(const CurrentRoutingData& routingData,
                                      const std::vector<double>& angles);
/// The leg to port 0 or 1 for each angle; 0 for going straight on.
std::vector<double> GetBendLegLengths(const CurrentRoutingData& routingData,
                                      const std::vector<double>& angles, int portIndex);

}  // namespace Routing
