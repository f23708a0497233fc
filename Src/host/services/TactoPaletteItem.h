#pragma once

#include "host/core/Containers.h"

#include <cstdint>
#include <memory>

namespace EditingLayer {

/// One command of the small palette that opens at a picked element.
class ITactoPaletteItem {
public:
    virtual ~ITactoPaletteItem() = default;

    virtual std::int32_t GetCommandId() const = 0;
    virtual std::int16_t GetIconId() const = 0;
    virtual VM::UniString GetText() const = 0;
    virtual VM::UniString GetTooltip() const = 0;
    virtual bool IsEnabled() const = 0;
    /// False when the user cancelled the command.
    virtual bool Run() = 0;
};

/// An item that an add-on contributes.
class ITactoPaletteItemAdd : public ITactoPaletteItem {
public:
    virtual bool IsHandedOver() const = 0;
    /// Whether the item closes the add-on's group of items.
    virtual bool IsLast() const = 0;
};

/// What an add-on contributes to the palette.
struct TactoPaletteContent {
    VM::Array<std::int16_t> commandCodes;  // of the host's own commands
    VM::Array<std::unique_ptr<ITactoPaletteItem>> items;
};

}  // namespace EditingLayer
