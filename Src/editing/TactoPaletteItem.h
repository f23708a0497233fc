#pragma once

#include "host/services/TactoPaletteItem.h"

#include <cstdint>

namespace Editing {

class EditActionBase;

/// The palette's entries, numbered as the items of the string lists of its texts and tooltips. The module's
/// icon resources and the entries' command ids run in the same order.
enum class PaletteEntry {
    InsertNode = 1,
    MoveNode,
    ElevateNode,
    OffsetEdge,
    ElevateEdge,
    MoveTerminal,
    ElevateTerminal,
    MoveInline,
    MoveConnection,
    Stretch,
};

/// Stands for an edit action in the host's palette. It must not be run once the actions have been cleared.
class TactoPaletteItem : public EditingLayer::ITactoPaletteItemAdd {
public:
    TactoPaletteItem(PaletteEntry entry, EditActionBase& action) : entry(entry), action(action) {}

    std::int32_t GetCommandId() const override;
    std::int16_t GetIconId() const override;
    VM::UniString GetText() const override;
    VM::UniString GetTooltip() const override;
    bool IsEnabled() const override { return true; }
    bool Run() override;

    bool IsHandedOver() const override { return handedOver; }
    void MarkHandedOver() { handedOver = true; }
    bool IsLast() const override { return last; }
    void MarkLast() { last = true; }

private:
    PaletteEntry entry;
    EditActionBase& action;
    bool handedOver = false;
    bool last = false;
};

}  // namespace Editing
