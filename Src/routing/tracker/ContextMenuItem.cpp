/*
 * Shows the text of the table entry whose id the property holds. Synchronize picks up a changed
 * id, and a click on the icon opens a menu and writes the choice to the property as a typed value.
 */
#include "routing/tracker/ContextMenuItem.h"

namespace Routing {

namespace {

constexpr Trakka::ExtraIcon MenuIcon{.imageId = 272, .width = 14, .height = 15};
constexpr int IconOverhang = 1;

}  // namespace

ContextMenuItem::ContextMenuItem(Panko::CommandTable& table, Trakka::IIntProperty& valueProperty)
    : table(table), valueProperty(valueProperty)
{
    SetProperty(&displayedText);
    Disable();
}

void ContextMenuItem::Synchronize()
{
    // The exchange stores the new id and compares the former one with it. As current starts at 0,
    // the first nonzero id also fills the text.
    if (std::exchange(current, valueProperty.GetValue()) != valueProperty.GetValue()) {
        for (auto& [command, descriptor] : table) {
            descriptor.current = command == current;
            if (descriptor.current) displayedText.SetValue(descriptor.text, Trakka::ChangeKind::Silent);
        }
    }
    StringTrackerItem::Synchronize();
}

std::optional<Trakka::ExtraIcon> ContextMenuItem::GetExtraIcon() const
{
    return MenuIcon;
}

std::optional<Panko::Rect> ContextMenuItem::GetActiveRectFromPoint(Panko::Point point, int columnsWidth) const
{
    // With a columns width of 100 the icon spans 87 to 101.
    const Panko::Rect icon{columnsWidth + IconOverhang - MenuIcon.width, 0, MenuIcon.width, MenuIcon.height};
    if (!IsEnabled() || !icon.Contains(point)) return std::nullopt;
    return icon;
}

void ContextMenuItem::ExtraIconClicked()
{
    // Works on a copy, since erasing from the shared table would lose the commands for good.
    Panko::CommandTable menu = table;
    std::erase_if(menu, [this](const auto& entry) { return !offered.contains(entry.first); });
    const std::optional<Panko::Command> chosen = Panko::ShowContextMenu(menu);
    if (!chosen) return;

    valueProperty.SetValue(*chosen, Trakka::ChangeKind::Typed);
    if (Trakka::Tracker* tracker = GetTracker()) tracker->Refresh();
}

}  // namespace Routing
