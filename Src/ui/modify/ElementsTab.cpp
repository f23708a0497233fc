#include "ui/modify/ElementsTab.h"

#include "ui/common/MEPSystemPopup.h"

#include <string>

namespace UI {
namespace {

constexpr int DuctLayout = 5010;
constexpr int PipeLayout = 5011;
constexpr int CableLayout = 5012;

using ObjectModel::DetailLevel3D;

void FillDetailLevelPopup(Panko::PopUp& popup)
{
    popup.DeleteAllItems();
    for (const DetailLevel3D level : {DetailLevel3D::Off, DetailLevel3D::Simple, DetailLevel3D::Detailed})
        popup.AppendItem(ObjectModel::GetDetailLevelName(level), static_cast<int>(level));
}

/// A value that no entry has leaves the popup as it was.
void SelectItemOfValue(Panko::PopUp& popup, int value)
{
    for (int item = 1; item <= popup.GetItemCount(); ++item)
        if (popup.GetItemValue(item) == value) popup.SelectItem(item);
}

int GetSelectedValue(const Panko::PopUp& popup)
{
    return popup.GetItemValue(popup.GetSelectedItem());
}

void AppendCount(Panko::LeftText& text, std::uint32_t count)
{
    text.SetText(text.GetText() + std::to_string(count));
}

}  // namespace

ElementsTab::ElementsTab(Panko::SimpleTab& tabControl, int layoutId, Topology::Domain domain,
                         const ElementsTabData& counts)
    : TabPage(tabControl, layoutId), domain(domain)
{
    AppendCount(selectedText, counts.selectedCount);
    AppendCount(editableText, counts.editableCount);
}

void ElementsTab::ShowCommonValues(const ElementsTabData& values, Widra::Widra257& layerControl)
{
    FillMEPSystemPopup(systemPopup, domain);
    FillDetailLevelPopup(detailPopup);
    layerControl.SetUpAsLayerPopup();
    layerControl.SetValue(1);
    SelectItemOfValue(systemPopup, values.mepSystem);
    SelectItemOfValue(detailPopup, static_cast<int>(values.detailLevel));
    useSystemMaterialBox.SetChecked(values.useSystemMaterial);
    layerControl.SetValue(values.layer);
}

void ElementsTab::GetCommonValues(ElementsTabData& values, const Widra::Widra257& layerControl) const
{
    using enum ElementField;
    if (changeMask.Test(MEPSystem))
        values.mepSystem = static_cast<std::int16_t>(GetSelectedValue(systemPopup));
    if (changeMask.Test(DetailLevel))
        values.detailLevel = static_cast<DetailLevel3D>(GetSelectedValue(detailPopup));
    if (changeMask.Test(UseSystemMaterial)) values.useSystemMaterial = useSystemMaterialBox.IsChecked();
    if (changeMask.Test(Layer)) values.layer = static_cast<std::int16_t>(layerControl.GetValue());
}

DuctElementsTab::DuctElementsTab(Panko::SimpleTab& tabControl, const DuctElementsTabData& values)
    : DuctElementsTab(tabControl, DuctLayout, Topology::Domain::Duct, values)
{
}

DuctElementsTab::DuctElementsTab(Panko::SimpleTab& tabControl, int layoutId, Topology::Domain domain,
                                 const DuctElementsTabData& values)
    : ElementsTab(tabControl, layoutId, domain, values), values(values)
{
}

void DuctElementsTab::ShowValues()
{
    ShowCommonValues(values, layerControl);
    insulationBox.SetChecked(values.insulationShown);
    thicknessEdit.SetValue(values.insulationThickness);
    thicknessEdit.Enable(values.insulationShown);
}

const DuctElementsTabData& DuctElementsTab::GetValues()
{
    GetCommonValues(values, layerControl);
    const ElementChangeMask changed = GetChangeMask();
    if (changed.Test(ElementField::InsulationShown)) values.insulationShown = insulationBox.IsChecked();
    if (changed.Test(ElementField::InsulationThickness))
        values.insulationThickness = thicknessEdit.GetValue();
    return values;
}

PipeElementsTab::PipeElementsTab(Panko::SimpleTab& tabControl, const PipeElementsTabData& values)
    : DuctElementsTab(tabControl, PipeLayout, Topology::Domain::Pipe, values)
{
}

CableElementsTab::CableElementsTab(Panko::SimpleTab& tabControl, const CableElementsTabData& values)
    : ElementsTab(tabControl, CableLayout, Topology::Domain::CableCarrier, values), values(values)
{
}

void CableElementsTab::ShowValues()
{
    ShowCommonValues(values, layerControl);
    coverBox.SetChecked(values.covered);
}

const CableElementsTabData& CableElementsTab::GetValues()
{
    GetCommonValues(values, layerControl);
    if (GetChangeMask().Test(ElementField::Covered)) values.covered = coverBox.IsChecked();
    return values;
}

ElementsTabObserver::ElementsTabObserver(ElementsTab& tab) : tab(tab)
{
    tab.systemPopup.Attach(*this);
    tab.detailPopup.Attach(*this);
    tab.useSystemMaterialBox.Attach(*this);
}

void ElementsTabObserver::CheckItemChanged(Panko::CheckItem& source)
{
    if (&source == &tab.useSystemMaterialBox) tab.changeMask.Set(ElementField::UseSystemMaterial);
}

void ElementsTabObserver::PopUpChanged(Panko::PopUp& source)
{
    if (&source == &tab.systemPopup) tab.changeMask.Set(ElementField::MEPSystem);
    if (&source == &tab.detailPopup) tab.changeMask.Set(ElementField::DetailLevel);
}

DuctElementsTabObserver::DuctElementsTabObserver(DuctElementsTab& tab)
    : ElementsTabObserver(tab), ductTab(tab)
{
    tab.insulationBox.Attach(*this);
    tab.thicknessEdit.Attach(*this);
    tab.layerControl.Attach(*this);
}

void DuctElementsTabObserver::CheckItemChanged(Panko::CheckItem& source)
{
    if (&source == &ductTab.insulationBox) {
        tab.changeMask.Set(ElementField::InsulationShown);
        ductTab.thicknessEdit.Enable(ductTab.insulationBox.IsChecked());
        return;
    }
    ElementsTabObserver::CheckItemChanged(source);
}

void DuctElementsTabObserver::RealEditChanged(Panko::RealEdit& source)
{
    if (&source == &ductTab.thicknessEdit) tab.changeMask.Set(ElementField::InsulationThickness);
}

void DuctElementsTabObserver::UserControlChanged(Panko::UserControl& source)
{
    if (&source == &ductTab.layerControl) tab.changeMask.Set(ElementField::Layer);
}

CableElementsTabObserver::CableElementsTabObserver(CableElementsTab& tab)
    : ElementsTabObserver(tab), cableTab(tab)
{
    tab.coverBox.Attach(*this);
    tab.layerControl.Attach(*this);
}

void CableElementsTabObserver::CheckItemChanged(Panko::CheckItem& source)
{
    if (&source == &cableTab.coverBox) {
        tab.changeMask.Set(ElementField::Covered);
        return;
    }
    ElementsTabObserver::CheckItemChanged(source);
}

void CableElementsTabObserver::UserControlChanged(Panko::UserControl& source)
{
    if (&source == &cableTab.layerControl) tab.changeMask.Set(ElementField::Layer);
}

}  // namespace UI
