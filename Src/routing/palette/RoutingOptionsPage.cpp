/*
 * Builds the list of routing settings that suit the current domain, and writes what the user
 * changes back into the shared CurrentRoutingData. The page's constructor picks the rows once and
 * gives them their first values; from then on the observer passes a changed row to the matching
 * setter. Selection rows work by position alone, so the order in which their items are appended
 * has to match the order in which the observer reads them back.
 */
#include "routing/palette/RoutingOptionsPage.h"

#include "geometry/services/IndexedStrings.h"
#include "routing/CurrentRoutingData.h"

namespace UI {

namespace {

using Routing::TransitionRule;
using Topology::Domain;

constexpr int PageLayout = 6002;
constexpr int LabelList = 6013;
constexpr int TransitionRuleList = 6014;
constexpr int TooltipList = 6027;

// Items count from 1, so a rule of value 1 becomes item 2, and SelectionChanged takes the 1 off
// again. The same number finds the rule's name in the string list.
constexpr int ToItem(TransitionRule rule)
{
    return static_cast<int>(rule) + 1;
}

}  // namespace

RoutingOptionsPage::RoutingOptionsPage(Panko::SimpleTab& tabControl)
    : TabPage(tabControl, PageLayout), settings(Routing::CurrentRoutingData::Instance())
{
    if (settings.GetDomain() != Domain::CableCarrier) {
        AddConnectionTypeRow();
        AddInsulationRows();
    }
    // A rigid cable carrier route thus gets the bend type, transition rule and cover rows, but
    // neither connection type nor insulation.
    if (settings.GetDomain() != Domain::Pipe && settings.IsRigid()) AddBendTypeRow();
    AddTransitionRuleRow();
    AddDomainRow();
    EnableDependentRows();
}

void RoutingOptionsPage::AddRow(Panko::AttributeListItem& row, RowText text)
{
    list.AddItem(row, LoadIndexedString(LabelList, text));
    // The row's address is the key by which GetTooltip finds the text again, so the rows have to
    // stay where they are for the life of the page.
    rowTexts.emplace_back(&row, text);
}

void RoutingOptionsPage::AddLengthRow(Panko::AttributeListLengthItem& row, RowText text, double value)
{
    AddRow(row, text);
    row.SetMin(0.0);
    row.SetValue(value);
}

void RoutingOptionsPage::AddConnectionTypeRow()
{
    AddRow(connectionType, RowText::ConnectionType);
    int item = 0;
    // SelectionChanged looks the chosen position up in the same list of allowed types, so no type
    // may be skipped or moved here.
    for (const Topology::ConnectionType& type : settings.GetAllowedConnectionTypes()) {
        // Unless the routing is idle, the types are listed but disabled.
        connectionType.AppendItem(type.GetName(), /*enabled=*/settings.IsIdle());
        ++item;
        // The count is raised before this test because items start at 1: a match on the third type
        // selects item 3, which is read back as position 2.
        if (type == settings.GetConnectionType()) connectionType.SelectItem(item);
    }
}

void RoutingOptionsPage::AddInsulationRows()
{
    AddRow(insulation, RowText::Insulation);
    insulation.SetChecked(settings.GetInsulation());
    AddLengthRow(insulationThickness, RowText::InsulationThickness, settings.GetInsulationThickness());
}

void RoutingOptionsPage::AddBendTypeRow()
{
    AddRow(bendType, RowText::BendType);
    int item = 0;
    for (const ObjectModel::BendType type : settings.GetAllowedBendTypes()) {
        bendType.AppendItem(ObjectModel::GetBendTypeName(type));
        ++item;
        if (type == settings.GetBendType()) bendType.SelectItem(item);
    }
}

void RoutingOptionsPage::AddTransitionRuleRow()
{
    AddRow(transitionRule, RowText::TransitionRule);
    // The rules have to be appended in the order of their values, since ToItem works out the item
    // from the value and not from this loop.
    for (const TransitionRule rule : {TransitionRule::BeforeBend, TransitionRule::AfterBend})
        transitionRule.AppendItem(LoadIndexedString(TransitionRuleList, ToItem(rule)));
    transitionRule.SelectItem(ToItem(settings.GetTransitionRule()));
}

void RoutingOptionsPage::AddDomainRow()
{
    switch (settings.GetDomain()) {
    case Domain::Duct:
        AddLengthRow(connectorHeight, RowText::ConnectorHeight, settings.GetConnectorHeight());
        break;
    case Domain::Pipe:
        AddLengthRow(connectorDiameter, RowText::ConnectorDiameter, settings.GetConnectorDiameter());
        break;
    case Domain::CableCarrier:
        AddRow(cableTrayCover, RowText::CableTrayCover);
        cableTrayCover.SetChecked(settings.GetCableTrayCover());
        break;
    case Domain::None: break;
    }
}

void RoutingOptionsPage::EnableDependentRows()
{
    insulationThickness.Enable(settings.GetInsulation());
    // Both size rows are set, whichever of them the domain has listed. Being idle decides whether
    // the size can be edited, a flanged connection whether the row is enabled at all.
    for (Panko::AttributeListLengthItem* connectorSize : {&connectorHeight, &connectorDiameter}) {
        connectorSize->SetEditable(settings.IsIdle());
        connectorSize->Enable(settings.GetConnectionType().GetClass() == Topology::ConnectionClass::Flanged);
    }
}

RoutingOptionsObserver::RoutingOptionsObserver(RoutingOptionsPage& page) : page(page), settings(page.settings)
{
    // Each Attach picks the observer base that fits its source. The bases are private, but a
    // lambda within the class may still convert to them.
    const auto observe = [this](auto&... sources) { (sources.Attach(*this), ...); };
    observe(page, page.connectionType, page.insulation, page.insulationThickness, page.bendType,
            page.transitionRule, page.cableTrayCover, page.connectorHeight, page.connectorDiameter);
}

void RoutingOptionsObserver::PanelOpened(Panko::Panel&)
{
    page.list.FullRefreshList();
}

VM::UniString RoutingOptionsObserver::GetTooltip(const Panko::AttributeListItem& row) const
{
    // Rows are compared by address, and a row that AddRow never listed gets an empty text.
    for (const auto& [listed, text] : page.rowTexts)
        if (listed == &row) return LoadIndexedString(TooltipList, text);
    return {};
}

void RoutingOptionsObserver::SelectionChanged(Panko::AttributeListSelectionItem& source)
{
    // From the item number, which starts at 1, to an index that starts at 0.
    const int position = source.GetSelectedItem() - 1;
    if (&source == &page.connectionType)
        settings.SetConnectionType(settings.GetAllowedConnectionTypes().at(position));
    if (&source == &page.bendType) settings.SetBendType(settings.GetAllowedBendTypes().at(position));
    if (&source == &page.transitionRule) settings.SetTransitionRule(static_cast<TransitionRule>(position));
    page.EnableDependentRows();
}

void RoutingOptionsObserver::CheckChanged(Panko::AttributeListCheckItem& source)
{
    if (&source == &page.insulation) settings.SetInsulation(source.IsChecked());
    if (&source == &page.cableTrayCover) {
        // The cover changes only while the routing is idle. Otherwise the next line puts the box
        // back to the stored value, so that it does not show a state that was not taken over.
        if (settings.IsIdle()) settings.SetCableTrayCover(source.IsChecked());
        source.SetChecked(settings.GetCableTrayCover());
    }
    page.EnableDependentRows();
}

void RoutingOptionsObserver::LengthChanged(Panko::AttributeListLengthItem& source)
{
    // No other row depends on a length, so the rows need no new enabling here.
    if (&source == &page.insulationThickness) settings.SetInsulationThickness(source.GetValue());
    if (&source == &page.connectorHeight) settings.SetConnectorHeight(source.GetValue());
    if (&source == &page.connectorDiameter) settings.SetConnectorDiameter(source.GetValue());
}

}  // namespace UI
