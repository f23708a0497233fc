#include "ui/ModifyElementsCommand.h"

#include "geometry/services/FactoryDefaultsReader.h"
#include "host/HostApi.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/ICableCarrier.h"
#include "objectmodel/Lookups.h"
#include "ui/common/AlertBuilder.h"
#include "utility/UndoScope.h"
#include "utility/elements/Attributes.h"
#include "utility/elements/Editability.h"
#include "utility/sets/MemberOperations.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace UI {
namespace {

using Topology::Domain;
using Utility::MEPObjectRef;

constexpr int DefaultButtonWidth = 70;

constexpr std::array Domains{Domain::Duct, Domain::Pipe, Domain::CableCarrier};

enum class ButtonWidth { OK = 1, Cancel = 2 };

Rolla::ButtonDescription DescribeButton(AlertButton button, ButtonWidth width)
{
    const Utility::FactoryDefaultsReader widths(Utility::FactoryList::EditSelectedElements);
    return {GetButtonText(button), widths.ReadShort(static_cast<int>(width)).value_or(DefaultButtonWidth)};
}

/// Marks the element as changed by the program and writes the touched settings that every domain has.
void ApplyCommonValuesBefore(const MEPObjectRef& object, const ElementChangeMask& mask,
                             const ElementsTabData& values, Domain domain)
{
    using enum ElementField;
    object->SetProgramFlag();
    if (mask.Test(MEPSystem) && Utility::IsMEPSystemUsableForDomain(values.mepSystem, domain))
        Utility::PortSystemSetter{values.mepSystem}(object);
    if (mask.Test(DetailLevel)) object->SetDetailLevel3D(values.detailLevel);
    if (mask.Test(UseSystemMaterial)) object->SetUseSystemMaterial(values.useSystemMaterial);
}

/// Writes the layer, and rebuilds the element whether or not anything was touched.
void ApplyCommonValuesAfter(const MEPObjectRef& object, const ElementChangeMask& mask,
                            const ElementsTabData& values)
{
    if (mask.Test(ElementField::Layer)) object->SetLayer(values.layer);
    object->Regenerate(/*updateSymbol=*/false);
    Utility::NotifyHostElementChanged(object);
}

void ApplyInsulation(const MEPObjectRef& object, const ElementChangeMask& mask,
                     const DuctElementsTabData& values)
{
    if (!object->SupportsInsulation()) return;
    if (mask.Test(ElementField::InsulationShown)) object->SetInsulationShown(values.insulationShown);
    if (mask.Test(ElementField::InsulationThickness))
        object->SetInsulationThickness(values.insulationThickness);
}

/// Ducts and pipes differ only in the domain whose systems they take.
template <Domain domain, class Values>
struct ApplyInsulatedValues {
    const ElementChangeMask* mask;
    const Values* values;

    bool operator()(const MEPObjectRef& object) const
    {
        if (!object) return false;
        ApplyCommonValuesBefore(object, *mask, *values, domain);
        ApplyInsulation(object, *mask, *values);
        ApplyCommonValuesAfter(object, *mask, *values);
        return true;
    }
};

using ApplyDuctValues = ApplyInsulatedValues<Domain::Duct, DuctElementsTabData>;
using ApplyPipeValues = ApplyInsulatedValues<Domain::Pipe, PipeElementsTabData>;

struct ApplyCableValues {
    const ElementChangeMask* mask;
    const CableElementsTabData* values;

    bool operator()(const MEPObjectRef& object) const
    {
        if (!object) return false;
        ApplyCommonValuesBefore(object, *mask, *values, Domain::CableCarrier);
        if (mask->Test(ElementField::Covered))
            if (auto* carrier = dynamic_cast<ObjectModel::ICableCarrier*>(object.Get()))
                carrier->SetCovered(values->covered);
        ApplyCommonValuesAfter(object, *mask, *values);
        return true;
    }
};

}  // namespace

ModifyElementsCommand::ModifyElementsCommand()
{
    const std::vector<MEPObjectRef> selected = ListSelectedObjects();
    Utility::MEPObjectSet all;
    all.AddAll(selected);
    for (const Domain domain : Domains) BuildDomainSet(all, domain);
    if (ductSet.IsEmpty() && pipeSet.IsEmpty() && cableSet.IsEmpty()) return;

    // Each tab shows the element of its domain that was selected last.
    for (const Domain domain : Domains) {
        const auto isMember = [&](const MEPObjectRef& object) { return SetOf(domain).Contains(object); };
        const auto last = std::ranges::find_if(selected | std::views::reverse, isMember);
        if (last != (selected | std::views::reverse).end()) ValuesOf(domain).ReadFrom(*last);
    }

    ModifyElementsDlg dialog(edits, DescribeButton(AlertButton::OK, ButtonWidth::OK),
                             DescribeButton(AlertButton::Cancel, ButtonWidth::Cancel));
    if (dialog.Invoke()) ApplyEdits();
}

std::vector<MEPObjectRef> ModifyElementsCommand::ListSelectedObjects()
{
    std::vector<MEPObjectRef> objects;
    for (const auto& element : HostApi::Services().GetSelectedElements())
        if (const MEPObjectRef object =
                ObjectModel::MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(element)))
            objects.push_back(object);
    return objects;
}

void ModifyElementsCommand::BuildDomainSet(const Utility::MEPObjectSet& all, Domain domain)
{
    Utility::MEPObjectSet ofDomain;
    ofDomain.AddRule(Utility::CreatorToolDomainMatches{domain});
    ofDomain.AddAll(all);

    Utility::MEPObjectSet& editable = SetOf(domain);
    ElementsTabData& values = ValuesOf(domain);
    values.selectedCount = static_cast<std::uint32_t>(ofDomain.GetSize());
    editable.AddRule(&Utility::IsElementEditable);
    editable.AddAll(ofDomain);
    values.editableCount = static_cast<std::uint32_t>(editable.GetSize());
}

Utility::MEPObjectSet& ModifyElementsCommand::SetOf(Domain domain)
{
    switch (domain) {
    case Domain::Pipe: return pipeSet;
    case Domain::CableCarrier: return cableSet;
    default: return ductSet;
    }
}

ElementsTabData& ModifyElementsCommand::ValuesOf(Domain domain)
{
    switch (domain) {
    case Domain::Pipe: return edits.pipeValues;
    case Domain::CableCarrier: return edits.cableValues;
    default: return edits.ductValues;
    }
}

bool ModifyElementsCommand::ApplyToDomain(Domain domain) const
{
    switch (domain) {
    case Domain::Duct: return ductSet.ApplyEach(ApplyDuctValues{&edits.ductMask, &edits.ductValues});
    case Domain::Pipe: return pipeSet.ApplyEach(ApplyPipeValues{&edits.pipeMask, &edits.pipeValues});
    case Domain::CableCarrier:
        return cableSet.ApplyEach(ApplyCableValues{&edits.cableMask, &edits.cableValues});
    default: return false;
    }
}

void ModifyElementsCommand::ApplyEdits()
{
    Utility::UndoScope undo(Utility::UndoName::EditSelectedElements);
    undo.SwitchDatabase();
    // An element that has gone meanwhile is passed over; the others are still written.
    for (const Domain domain : Domains)
        if (!SetOf(domain).IsEmpty()) ApplyToDomain(domain);
    undo.RestoreDatabase();
    undo.Commit();
}

}  // namespace UI
