#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"
#include "host/dialogs/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>

/// The tracker: the box of labelled values beside the cursor during an input, which the user may type into.
namespace Trakka {

class Tracker;

/// Why a property gets a value.
enum class ChangeKind : std::int32_t {
    Silent = 0,     ///< the module sets it itself
    Typed = 1,      ///< the user has entered it
    Confirmed = 2,  ///< entered, and the input position is to be taken
    Left = 3,       ///< entered by leaving the field
    Editing = 4,    ///< the user is still typing
    Stepped = 5,    ///< changed by a key
};

/// The binding through which the host reads and writes the value of a tracker item.
template <class Value>
class IProperty {
public:
    virtual ~IProperty() = default;

    virtual Value GetValue() const = 0;
    virtual void SetValue(const Value& value, ChangeKind kind) = 0;
};

using IDoubleProperty = IProperty<double>;
using IIntProperty = IProperty<std::int32_t>;
using IStringProperty = IProperty<VM::UniString>;

/// One field of a tracker. An item that is destroyed leaves its tracker.
class TrackerItemBase {
public:
    TrackerItemBase(const TrackerItemBase&) = delete;
    TrackerItemBase& operator=(const TrackerItemBase&) = delete;
    virtual ~TrackerItemBase();

    /// The label.
    const VM::UniString& GetText() const { return label; }
    void SetText(const VM::UniString& text) { label = text; }
    bool IsEnabled() const { return enabled; }
    void Enable(bool enable) { enabled = enable; }
    bool IsVisible() const { return visible; }
    void Show(bool show) { visible = show; }

    /// Gives the item the keyboard, and takes it away.
    void BeginInput();
    void EndInput();
    bool IsInInput() const;

    /// Null while the item is in no tracker.
    Tracker* GetTracker() const { return tracker; }

    /// Called before the item is drawn.
    virtual void Synchronize() {}

protected:
    TrackerItemBase() = default;

private:
    friend class Tracker;

    VM::UniString label;
    bool enabled = true;
    bool visible = true;
    Tracker* tracker = nullptr;
};

class DoubleTrackerItemBase : public TrackerItemBase {
public:
    /// The property is not owned.
    void SetProperty(IDoubleProperty* binding) { property = binding; }
    IDoubleProperty* GetProperty() const { return property; }

private:
    IDoubleProperty* property = nullptr;
};

/// In metres.
class LengthTrackerItem : public DoubleTrackerItemBase {};

/// In degrees.
class AngleTrackerItem : public DoubleTrackerItemBase {};

struct ExtraIcon {
    int imageId = 0;
    int width = 0;
    int height = 0;
};

/// A text field, which may have a clickable icon at its right end.
class StringTrackerItem : public TrackerItemBase {
public:
    /// The property is not owned.
    void SetProperty(IStringProperty* binding) { property = binding; }
    IStringProperty* GetProperty() const { return property; }

    /// Disables typing; the icon still works.
    void Disable() { takesTyping = false; }
    bool TakesTyping() const { return takesTyping; }

    virtual std::optional<ExtraIcon> GetExtraIcon() const { return std::nullopt; }
    /// The clickable area under a point of the item, if any. `columnsWidth` is the sum of the host's columns.
    virtual std::optional<Panko::Rect> GetActiveRectFromPoint(Panko::Point, int /*columnsWidth*/) const
    {
        return std::nullopt;
    }
    virtual void ExtraIconClicked() {}

private:
    IStringProperty* property = nullptr;
    bool takesTyping = true;
};

/// The items of one tracker in display order. It does not own them.
class Tracker {
public:
    Tracker() = default;
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;
    ~Tracker();

    /// Appends the item, which leaves the tracker that it was in.
    void AddItem(TrackerItemBase& item);
    void RemoveItem(TrackerItemBase& item);
    /// Puts `item` directly after `other`.
    void SwapItems(TrackerItemBase& item, TrackerItemBase& other);
    const VM::Array<TrackerItemBase*>& GetItems() const { return items; }

    /// The item that has the keyboard, if any.
    TrackerItemBase* GetSelectedItem() const { return selected; }
    void SetNextActivableItem();

    /// True while an input shows this tracker.
    bool IsVisible() const;
    /// Synchronizes every item.
    void Refresh();

private:
    friend class TrackerItemBase;

    VM::Array<TrackerItemBase*> items;
    TrackerItemBase* selected = nullptr;
};

/// A tracker, and the host's own items that can be added to it. They measure the cursor from the box's
/// origin, and typing into them moves the cursor.
class TrackerBox {
public:
    virtual ~TrackerBox() = default;

    virtual Tracker& GetTracker() = 0;
    virtual TrackerItemBase& GetDistanceItem() = 0;
    virtual TrackerItemBase& GetAngleItem() = 0;
    virtual TrackerItemBase& GetXItem() = 0;
    virtual TrackerItemBase& GetYItem() = 0;
    virtual TrackerItemBase& GetZItem() = 0;
};

/// An empty tracker. Angles count from `direction`, or from the x axis when that is zero.
std::unique_ptr<TrackerBox> CreateTrackerBox(const VM::Coord3& origin, const VM::Coord2& direction);

/// A tracker that holds the host's item for the height of the cursor.
std::unique_ptr<TrackerBox> CreateElevationTrackerBox(const VM::Coord3& origin);

/// Give a new item the host's own label: "Distance:" and "Angle:".
void PrepareDistanceItem(LengthTrackerItem& item);
void PrepareAngleItem(AngleTrackerItem& item);

}  // namespace Trakka
