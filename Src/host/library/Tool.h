#pragma once

#include "host/elements/ElementType.h"

#include <cstdint>

namespace Elvo {

/// A tool of the host's toolbox: an element type and, for a tool that a module registered, its subtype code.
class Tool {
public:
    constexpr Tool() = default;
    constexpr explicit Tool(ElementType type, std::uint32_t subtype = 0) : type(type), subtype(subtype) {}

    constexpr ElementType GetIDElem() const { return type; }
    constexpr std::uint32_t GetSubtype() const { return subtype; }

    bool operator==(const Tool&) const = default;

private:
    ElementType type = ElementType::None;
    std::uint32_t subtype = 0;
};

}  // namespace Elvo
