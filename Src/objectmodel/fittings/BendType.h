#pragma once

#include <cstdint>
#include <string>

namespace ObjectModel {

/// How a bend is made. The library part draws it, and replaces a type that its shape does not allow.
enum class BendType : std::int32_t {
    None = 0,
    Radius = 1,
    SquareThroat = 2,
    Mitered = 3,
    Throat45Heel45 = 4,
    Throat45Heel90 = 5,
    Throat45RadiusHeel = 6,
    RadiusThroatHeel90 = 7,
    Pleated = 8,
    Stamped = 9,
    Segmented = 10,
    SegmentedStandingSeam = 11,
};

/// As the palette and the host's lists name it.
std::string GetBendTypeName(BendType type);

/// Which parameters give the length of a bend's legs.
enum class BendStyle : std::int32_t { Radius = 1, Throat = 2 };

}  // namespace ObjectModel
