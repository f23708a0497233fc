#pragma once

#include "host/dialogs/ListBox.h"
#include "host/dialogs/NumberFormat.h"
#include "host/dialogs/Panel.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Panko {

enum class ItemKind {
    Button,
    Check,
    Radio,
    RadioMenu,
    Number,
    Edit,
    PopUp,
    Menu,
    Layers,
    List,
    Attributes,
    Tab,
    Text,
    Group,
    Separator,
    Icon,
    Progress,
};

/// One entry of a chooser, or one row of a list.
struct Entry {
    std::vector<std::string> texts;  ///< one for each column, at least one
    int value = 0;
    bool enabled = true;
    FontStyle style = FontStyle::Plain;
};

struct Column {
    HeaderItem header;
    int width = 0;
    ArrowType arrow = ArrowType::None;
};

/// What the user did to an item.
struct UserEvent {
    enum class Type { Changed, DoubleClicked, HeaderClicked, HeaderResized };

    Type type = Type::Changed;
    int index = 0;  ///< the row or the column
};

/// An item as the host keeps it, shared by its panel and the module's handle. Its kind says which fields
/// count.
struct ItemState {
    ItemKind kind = ItemKind::Text;
    int number = 0;  ///< 0 for an item that has no number in a layout
    std::weak_ptr<PanelState> panel;
    Rect rect;
    std::string caption;
    std::string tooltip;
    int labelledItem = 0;
    int imageId = 0;
    bool enabled = true;
    bool editable = true;
    bool visible = true;

    bool checked = false;  ///< also a selected radio and an open roll-down panel
    int group = 0;

    double value = 0.0;
    double minimum = std::numeric_limits<double>::lowest();
    double maximum = std::numeric_limits<double>::max();
    NumberFormat format = NumberFormat::Length;

    std::string text;
    std::size_t characterLimit = std::string::npos;

    std::vector<Entry> entries;
    int selected = 0;    ///< counted from 1
    int layerIndex = 0;  ///< may name a layer that is not listed

    std::vector<Column> columns;
    int rowHeight = 20;
    std::weak_ptr<ItemState> editedList;  ///< the list of which this is an in-place editor

    std::vector<std::weak_ptr<ItemState>> rows;  ///< of an attribute list
    std::weak_ptr<PanelState> page;              ///< of a tab control

    /// These two lead to the observers of the module's handle, while there is one.
    std::function<void(UserEvent)> notify;
    std::function<std::string()> askTooltip;

    bool HasEntry(int entry) const { return entry >= 1 && entry <= static_cast<int>(entries.size()); }
    /// Selects this radio and releases the others of its group.
    void SelectInGroup();
    void Notify(UserEvent event = {}) const;
};

/// A panel as the host keeps it.
struct PanelState : std::enable_shared_from_this<PanelState> {
    enum class Role { Page, Modal, Modeless, Palette, Popup };

    Panel* owner = nullptr;  ///< null once the module has destroyed the panel
    Role role = Role::Page;
    std::string title;
    Rect frame;
    int minimumWidth = 0;
    int minimumHeight = 0;
    bool resizable = false;
    std::vector<std::shared_ptr<ItemState>> items;

    bool opened = false;
    bool visible = false;
    bool takesEvents = false;
    std::weak_ptr<ItemState> focus;
    std::weak_ptr<ItemState> frontTab;  ///< the roll-down panel that the user turned to last
    std::optional<Response> closeRequest;
    std::optional<Response> result;

    std::shared_ptr<ItemState> AddItem(ItemKind kind, int number, const Rect& rect);
    std::shared_ptr<ItemState> FindItem(int number) const;

    template <class Handler>
    void ForEachObserver(Handler handler) const
    {
        if (owner)
            owner->ForEachObserver([&](PanelObserver& observer) {
                if (owner) handler(observer, *owner);
            });
    }
};

}  // namespace Panko
