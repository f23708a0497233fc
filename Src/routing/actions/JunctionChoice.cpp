/*
 * Checks that a domain's junctions have their library parts, and lets the user pick one from a
 * list. Both functions take the subtypes from DomainSpecific; the names shown are read from a
 * trial element made for each subtype.
 */
#include "routing/actions/JunctionChoice.h"

#include "objectmodel/MEPObject.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "routing/assembly/TrialElement.h"
#include "routing/dialogs/DialogInsertJunction.h"
#include "ui/common/AlertBuilder.h"
#include "utility/library/ToolDefaultChecks.h"

#include <string>
#include <vector>

namespace Routing {

using ObjectModel::MEPObject;
using ObjectModel::Subtype;

bool RequireJunctionParts(Topology::Domain domain)
{
    if (Utility::AreMEPToolDefaults(Utility::DomainSpecific::Create(domain).GetJunctionSubtypes()))
        return true;
    UI::ShowMissingLibraryPartsAlert();
    return false;
}

std::optional<Subtype> ChooseJunctionType(Topology::Domain domain)
{
    std::vector<Subtype> subtypes;
    std::vector<std::string> names;
    for (const Subtype subtype : Utility::DomainSpecific::Create(domain).GetJunctionSubtypes()) {
        const TrialElement sample(MEPObject::CreateElement(subtype));
        // Skipping before both lists grow keeps them in step, so a row number also finds its
        // subtype.
        if (!sample) continue;
        subtypes.push_back(subtype);
        names.push_back(sample->GetLibPartName());
    }

    DialogInsertJunction dialog;
    dialog.FillList(names);
    if (!dialog.Invoke()) return std::nullopt;
    // Rows count from 1, so item 1 is subtypes[0]; at() throws for a row outside the list.
    return subtypes.at(static_cast<std::size_t>(dialog.GetSelectedItem() - 1));
}

}  // namespace Routing
