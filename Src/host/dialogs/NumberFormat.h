#pragma once

#include "host/core/Containers.h"

#include <string_view>

namespace Panko {

/// Angles are given in degrees, lengths in metres.
enum class NumberFormat { Angle = 4, Length = 6 };

enum class LengthUnit { Metre = 1, Centimetre = 2, Millimetre = 3, Inch = 7 };

}  // namespace Panko

/// The text that the host's dialogs show for the value; it is exact to nine decimals.
VM::UniString PankoDoubleToString(double value, Panko::NumberFormat format);

/// Reads such a text back; 0 when it is no number.
double PankoStringToDouble(std::string_view text, Panko::NumberFormat format);

/// A length in the given unit. Inches are written as a mixed fraction to 1/64, such as `-1 1/2"`.
VM::UniString PankoDoubleToStringUnit(double metres, Panko::LengthUnit unit);
