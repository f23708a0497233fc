#pragma once

#include "topology/Domain.h"
#include "ui/modify/ModifyElementsDlg.h"
#include "utility/sets/MEPObjectSet.h"

#include <vector>

namespace UI {

/// Changes a few settings of all selected MEP elements in one step: per domain their system, 3D
/// representation, use of the system material, layer, and insulation or cover. Only what the user
/// touched in the dialog is written.
class ModifyElementsCommand {
public:
    /// Runs the whole command.
    ModifyElementsCommand();

private:
    /// The selected elements' objects, in the order of selecting.
    static std::vector<Utility::MEPObjectRef> ListSelectedObjects();
    void BuildDomainSet(const Utility::MEPObjectSet& all, Topology::Domain domain);
    bool ApplyToDomain(Topology::Domain domain) const;
    void ApplyEdits();
    Utility::MEPObjectSet& SetOf(Topology::Domain domain);
    ElementsTabData& ValuesOf(Topology::Domain domain);

    Utility::MEPObjectSet ductSet;
    Utility::MEPObjectSet pipeSet;
    Utility::MEPObjectSet cableSet;
    ElementEdits edits;
};

}  // namespace UI
