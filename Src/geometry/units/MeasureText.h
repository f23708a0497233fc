#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kelvra {

/// A typed number with its unit, as in `1 1/2"` or `45°`.
class MeasureText {
public:
    enum class Kind {
        Millimetres = 0,
        Metres = 1,
        Centimetres = 2,
        Inches = 3,
        Degrees = 4,
        Radians = 5,
        Plain = 6
    };

    /// What five asterisks read as.
    static constexpr double NoValue = 1e35;

    void SetText(std::string_view newText) { text = newText; }
    /// Throws VM::IllegalArgumentException for an unknown name.
    void SetUnit(std::string_view name);

    /// A length in metres, an angle in its own unit; 0 for an unreadable text.
    double ToDouble() const;

    /// None for an unreadable text, and for a kind that is neither a length nor an angle.
    static std::optional<double> ParseLength(std::string_view text, Kind kind);

private:
    Kind kind = Kind::Plain;
    std::string text;
};

/// An optional sign, digits and at most one point. The empty text is 0.
std::optional<double> ParseDecimalText(std::string_view text);

/// "2", "3/8" or "-1 1/2". None for a zero denominator.
std::optional<double> ParseMixedFraction(std::string_view text);

}  // namespace Kelvra
