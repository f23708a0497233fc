/*
 * Sizes the cap's port 0 from the target, whichever port is passed.
 */
#include "objectmodel/fittings/EndCap.h"

namespace ObjectModel {

void EndCap::MatchSizeToPort(const PortRef&, const ConstPortRef& target, bool swapSizes)
{
    GetPort(0)->AdoptSettingsFrom(target, swapSizes);
}

}  // namespace ObjectModel
