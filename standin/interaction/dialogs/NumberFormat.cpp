#include "host/dialogs/NumberFormat.h"

#include "standin/core/Numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>

namespace {

constexpr double MetresPerInch = 0.0254;
constexpr double MillimetresPerMetre = 1000.0;
constexpr double CentimetresPerMetre = 100.0;
// A length shows at least its millimetres, in whatever unit it is given.
constexpr std::size_t MetreDecimals = 3;
constexpr std::size_t CentimetreDecimals = 1;
constexpr long long InchDivisions = 64;
constexpr std::size_t MostDecimals = 9;

std::string FormatDecimal(double value, std::size_t leastDecimals)
{
    std::string text = fmt::format("{:.{}f}", value, MostDecimals);
    if (!std::isfinite(value)) return text;

    for (std::size_t decimals = MostDecimals; decimals > leastDecimals && text.back() == '0'; --decimals)
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string FormatInches(double inches)
{
    const long long divisions = std::llround(std::abs(inches) * InchDivisions);
    const long long whole = divisions / InchDivisions;
    const long long rest = divisions % InchDivisions;
    const char* sign = inches < 0.0 && divisions > 0 ? "-" : "";
    if (rest == 0) return fmt::format("{}{}\"", sign, whole);

    const long long divisor = std::gcd(rest, InchDivisions);
    const std::string fraction = fmt::format("{}/{}", rest / divisor, InchDivisions / divisor);
    return whole == 0 ? fmt::format("{}{}\"", sign, fraction)
                      : fmt::format("{}{} {}\"", sign, whole, fraction);
}

}  // namespace

VM::UniString PankoDoubleToString(double value, Panko::NumberFormat format)
{
    return FormatDecimal(value, format == Panko::NumberFormat::Length ? MetreDecimals : 0);
}

double PankoStringToDouble(std::string_view text, Panko::NumberFormat)
{
    return Standin::ParseNumber(text).value_or(0.0);
}

VM::UniString PankoDoubleToStringUnit(double metres, Panko::LengthUnit unit)
{
    switch (unit) {
    case Panko::LengthUnit::Inch: return FormatInches(metres / MetresPerInch);
    case Panko::LengthUnit::Millimetre: return FormatDecimal(metres * MillimetresPerMetre, 0);
    case Panko::LengthUnit::Centimetre:
        return FormatDecimal(metres * CentimetresPerMetre, CentimetreDecimals);
    case Panko::LengthUnit::Metre: break;
    }
    return PankoDoubleToString(metres, Panko::NumberFormat::Length);
}
