#pragma once

#include "host/core/Containers.h"
#include "host/dialogs/Rect.h"

#include <memory>

namespace Panko {

class Panel;
struct ItemState;

/// The module's handle on one item of a panel. It may be destroyed before or after the panel.
class Item {
public:
    /// Throws std::out_of_range when the panel's layout has no item of this number.
    Item(Panel& panel, int number);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item();

    bool IsEnabled() const;
    void Enable(bool enabled = true);
    void Disable() { Enable(false); }
    bool IsVisible() const;
    void Show(bool visible = true);
    void Hide() { Show(false); }
    void SetFocus();

    /// In the panel's client area.
    Rect GetRect() const;
    void SetRect(const Rect& rect);
    void SetPosition(int x, int y);
    void SetWidth(int width);
    void Move(int dh, int dv);
    void Resize(int dh, int dv);

    /// For the host.
    ItemState& GetState() const { return *state; }

protected:
    /// Adds an item that the layout does not have.
    Item(Panel& panel, const Rect& rect);

private:
    std::shared_ptr<ItemState> state;
};

/// An item with a caption.
class TextItem : public Item {
public:
    using Item::Item;

    VM::UniString GetText() const;
    void SetText(const VM::UniString& text);
};

class LeftText : public TextItem {
public:
    using TextItem::TextItem;
};

class IconItem : public Item {
public:
    using Item::Item;

    void SetImageId(int imageId);
};

class ProgressBar : public Item {
public:
    using Item::Item;

    /// 0 to 100.
    void SetValue(int percent);
};

/// Holds a tab page.
class SimpleTab : public Item {
public:
    SimpleTab(Panel& panel, const Rect& rect);
};

}  // namespace Panko
