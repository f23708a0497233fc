/*
 * Ties a page of setting rows to the routing data through an observer. The page owns the row
 * controls and decides which are listed; the observer, as its friend, reaches those rows directly
 * and handles their events. Both refer to the same CurrentRoutingData, and the observer needs a
 * finished page that outlives it.
 */
#pragma once

#include "host/dialogs/AttributeList.h"
#include "host/dialogs/Panel.h"

#include <utility>
#include <vector>

namespace Routing {
class CurrentRoutingData;
}

namespace UI {

/// The list of the further routing settings, with the rows that suit the domain. It shows the settings as
/// they were when it was made.
class RoutingOptionsPage : public Panko::TabPage {
public:
    explicit RoutingOptionsPage(Panko::SimpleTab& tabControl);

    Panko::AttributeList& GetList() { return list; }

private:
    friend class RoutingOptionsObserver;

    /// Numbers the labels, and the tooltips alike.
    enum class RowText {
        // The values are positions in the string lists, so they cannot be renumbered to close the
        // gaps.
        ConnectionType = 1,
        Insulation = 4,
        InsulationThickness = 5,
        BendType = 6,
        TransitionRule = 7,
        CableTrayCover = 8,
        ConnectorHeight = 9,
        ConnectorDiameter = 10,
    };

    void AddRow(Panko::AttributeListItem& row, RowText text);
    void AddLengthRow(Panko::AttributeListLengthItem& row, RowText text, double value);
    void AddConnectionTypeRow();
    void AddInsulationRows();
    void AddBendTypeRow();
    void AddTransitionRuleRow();
    void AddDomainRow();
    // Runs at the end of the constructor and after each change of a selection or a check box,
    // because the insulation box and the connection type decide which length rows are enabled.
    void EnableDependentRows();

    Routing::CurrentRoutingData& settings;
    Panko::AttributeList list{*this, 1};
    // All of these rows exist in every domain, but only those given to AddRow appear in the list.
    Panko::AttributeListSelectionItem connectionType;
    Panko::AttributeListCheckItem insulation;
    Panko::AttributeListLengthItem insulationThickness;
    Panko::AttributeListSelectionItem bendType;
    Panko::AttributeListSelectionItem transitionRule;
    Panko::AttributeListCheckItem cableTrayCover;
    Panko::AttributeListLengthItem connectorHeight;
    Panko::AttributeListLengthItem connectorDiameter;
    // Filled by AddRow, with pointers to the row members above.
    std::vector<std::pair<const Panko::AttributeListItem*, RowText>> rowTexts;
};

/// Writes each change of a row into the routing settings at once.
class RoutingOptionsObserver : private Panko::PanelObserver,
                               private Panko::AttributeListSelectionItemObserver,
                               private Panko::AttributeListCheckItemObserver,
                               private Panko::AttributeListLengthItemObserver {
public:
    explicit RoutingOptionsObserver(RoutingOptionsPage& page);

private:
    void PanelOpened(Panko::Panel& source) override;
    VM::UniString GetTooltip(const Panko::AttributeListItem& row) const override;
    void SelectionChanged(Panko::AttributeListSelectionItem& source) override;
    void CheckChanged(Panko::AttributeListCheckItem& source) override;
    void LengthChanged(Panko::AttributeListLengthItem& source) override;

    RoutingOptionsPage& page;
    Routing::CurrentRoutingData& settings;
};

}  // namespace UI
