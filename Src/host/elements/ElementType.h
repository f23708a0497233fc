#pragma once

#include <cstdint>

namespace Elvo {

/// The host's element-type ids.
enum class ElementType : std::int16_t {
    None = 0,
    Wall = 1,
    Column = 2,
    Beam = 3,
    Window = 4,
    Door = 5,
    Lamp = 7,
    Slab = 8,
    Zone = 9,
    Symb = 13,  ///< a library-part object
    SymbImage = 14,
    CurtainWall = 20,
    CurtainWallPart = 21,
};

/// The four-character code of a type, such as "SYMB" or "WALL".
std::uint32_t GetTypeCode(ElementType type);

}  // namespace Elvo
