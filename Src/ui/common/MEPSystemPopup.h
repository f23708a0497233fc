#pragma once

#include "topology/Domain.h"

namespace Panko {
class PopUp;
}

namespace UI {

/// Fills a popup with the MEP systems that serve the domain, by name, each with its index as value; the
/// entry for no system, value 0, comes last. Systems that are not shared with other users are marked.
void FillMEPSystemPopup(Panko::PopUp& popup, Topology::Domain domain);

}  // namespace UI
