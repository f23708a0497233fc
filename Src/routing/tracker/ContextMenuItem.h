#pragma once

#include "host/dialogs/Commands.h"
#include "host/dialogs/Tracker.h"

#include <set>
#include <string>
#include <utility>

namespace Routing {

/// A tracker text that nobody is told about.
class StringProperty : public Trakka::IStringProperty {
public:
    std::string GetValue() const override { return text; }
    void SetValue(const std::string& newText, Trakka::ChangeKind) override { text = newText; }

private:
    std::string text;
};

/// A tracker field that shows the current command of a table, with an icon that opens a menu of the others.
class ContextMenuItem : public Trakka::StringTrackerItem {
public:
    /// The property holds the id of the current command. It and the table must outlive the item.
    ContextMenuItem(Panko::CommandTable& table, Trakka::IIntProperty& valueProperty);

    /// The commands that the menu offers.
    void SetCommands(std::set<Panko::Command> commands) { offered = std::move(commands); }

    void Synchronize() override;
    std::optional<Trakka::ExtraIcon> GetExtraIcon() const override;
    std::optional<Panko::Rect> GetActiveRectFromPoint(Panko::Point point, int columnsWidth) const override;
    void ExtraIconClicked() override;

private:
    Panko::CommandTable& table;
    Trakka::IIntProperty& valueProperty;
    Panko::Command current = 0;
    StringProperty displayedText;
    std::set<Panko::Command> offered;
};

}  // namespace Routing
