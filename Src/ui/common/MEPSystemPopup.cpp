/*
 * Lists the systems of one domain in a popup. The systems are first collected by attribute index
 * and filtered by domain, then sorted by name, and the popup stores each one's index so that a
 * choice does not depend on its row.
 */
#include "ui/common/MEPSystemPopup.h"

#include "host/core/Resources.h"
#include "host/dialogs/PopUp.h"
#include "host/elements/Attributes.h"
#include "utility/elements/Attributes.h"

#include <algorithm>
#include <vector>

namespace UI {
namespace {

constexpr int HostSystemTextList = 5210;
constexpr int HostNoSystemText = 30;

using SystemRef = Ledra::ConstRef<BexelAttr::MEPSystem>;

std::vector<SystemRef> GetSystemsByName(Topology::Domain domain)
{
    const Utility::MEPSystemAttributes attributes;
    std::vector<SystemRef> systems;
    for (int index = 1; index <= attributes.GetCount(); ++index) {
        const SystemRef system = attributes.Get(static_cast<std::int16_t>(index));
        // An index may yield no system, and one system may serve several domains, hence the bit
        // test.
        if (system && (system->GetDomainMask() & static_cast<int>(domain)) != 0) systems.push_back(system);
    }
    // Systems of the same name stay in index order.
    std::ranges::stable_sort(systems, {}, [](const SystemRef& system) { return system->GetName(); });
    return systems;
}

}  // namespace

void FillMEPSystemPopup(Panko::PopUp& popup, Topology::Domain domain)
{
    popup.DeleteAllItems();
    for (const SystemRef& system : GetSystemsByName(domain)) {
        const bool unshared = system->HasFlag(BexelAttr::Attribute::Unshared);
        popup.AppendItem(system->GetName(), system->GetIndex(),
                         unshared ? Panko::FontStyle::Marked : Panko::FontStyle::Plain);
    }
    // Value 0 cannot clash with a system, as their indices start at 1.
    popup.AppendItem(RSGetHostIndString(HostSystemTextList, HostNoSystemText), 0);
}

}  // namespace UI
