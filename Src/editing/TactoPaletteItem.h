#pragma once

#include "host/services/TactoPaletteItem.h"

#include <cstdint>

namespace Editing {

class EditActionBase;

/// The items of the string lists of the palette's texts and tooltips.
enum class PaletteText {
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

/// The module's icon resources.
enum class PaletteIcon : std::int16_t {
    InsertNode = 10000,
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
    TactoPaletteItem(PaletteIcon icon, PaletteText text, EditActionBase& action)
        : icon(icon), text(text), action(action)
    {
    }

    std::int32_t GetCommandId() const override;
    std::int16_t GetIconId() const override { return static_cast<std::int16_t>(icon); }
    VM::UniString GetText() const override;
    VM::UniString GetTooltip() const override;
    bool IsEnabled() const override { return true; }
    bool Run() override;

    bool IsHandedOver() const override { return handedOver; }
    void MarkHandedOver() { handedOver = true; }
    bool IsLast() const override { return last; }
    void MarkLast() { last = true; }

private:
    PaletteIcon icon;
    PaletteText text;
    EditActionBase& action;
    bool handedOver = false;
    bool last = false;
};

}  // namespace Editing
