#include "geometry/units/MeasureText.h"

#include "geometry/services/LeadingNumber.h"
#include "host/core/Exceptions.h"
#include "host/core/Locale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kelvra {
namespace {

using Kind = MeasureText::Kind;

constexpr double MetresPerMillimetre = 0.001;
constexpr double MetresPerCentimetre = 0.01;
constexpr double MetresPerInch = 0.0254;

constexpr std::pair<std::string_view, Kind> UnitNames[] = {
    {"mm", Kind::Millimetres}, {"cm", Kind::Centimetres}, {"m", Kind::Metres},
    {"inch", Kind::Inches},    {"degree", Kind::Degrees}, {"radian", Kind::Radians},
    {"kg", Kind::Plain},       {"lbs", Kind::Plain},      {"", Kind::Plain},
};

double NumberOrZero(std::string_view text)
{
    return ReadLeadingNumber<double>(text).value_or(0.0);
}

/// Upper case, with a decimal point, single blanks and none at either end.
std::string Canonical(std::string_view text)
{
    const char separator = VM::GetUserDecimalSeparator();
    std::string result;
    bool blankPending = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            blankPending = !result.empty();
            continue;
        }
        if (std::exchange(blankPending, false)) result += ' ';
        if (c == separator)
            result += '.';
        else
            result += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return result;
}

void TrimTrailingBlanks(std::string_view& text)
{
    while (text.ends_with(' ')) text.remove_suffix(1);
}

bool StripTrailingSymbol(std::string_view& text, std::string_view mark)
{
    if (!text.ends_with(mark)) return false;
    text.remove_suffix(mark.size());
    TrimTrailingBlanks(text);
    return true;
}

std::optional<double> ParseWholeNumber(std::string_view text)
{
    const std::optional<double> number = TakeLeadingNumber<double>(text);
    return number && text.empty() && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<double> Times(std::optional<double> number, double factor)
{
    if (number) *number *= factor;
    return number;
}

std::optional<double> ParseLengthText(std::string_view text, Kind kind)
{
    switch (kind) {
    case Kind::Millimetres: return Times(ParseWholeNumber(text), MetresPerMillimetre);
    case Kind::Centimetres: return Times(ParseWholeNumber(text), MetresPerCentimetre);
    case Kind::Metres: return ParseWholeNumber(text);
    case Kind::Inches: StripTrailingSymbol(text, "\""); return Times(ParseMixedFraction(text), MetresPerInch);
    case Kind::Degrees:
        if (!StripTrailingSymbol(text, "°")) StripTrailingSymbol(text, "D");
        return ParseDecimalText(text);
    case Kind::Radians: StripTrailingSymbol(text, "R"); return ParseDecimalText(text);
    case Kind::Plain: break;
    }
    return std::nullopt;
}

}  // namespace

void MeasureText::SetUnit(std::string_view name)
{
    const auto row = std::ranges::find(UnitNames, name, &std::pair<std::string_view, Kind>::first);
    if (row == std::end(UnitNames)) throw VM::IllegalArgumentException("unknown unit: " + std::string(name));
    kind = row->second;
}

double MeasureText::ToDouble() const
{
    return kind == Kind::Plain ? NumberOrZero(text) : ParseLength(text, kind).value_or(0.0);
}

std::optional<double> MeasureText::ParseLength(std::string_view text, Kind kind)
{
    if (kind != Kind::Plain && text == "*****") return NoValue;
    return ParseLengthText(Canonical(text), kind);
}

std::optional<double> ParseDecimalText(std::string_view text)
{
    const std::string_view digits = text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    if (digits.find_first_not_of("0123456789.") != std::string_view::npos ||
        std::ranges::count(digits, '.') > 1)
        return std::nullopt;
    return NumberOrZero(text);
}

std::optional<double> ParseMixedFraction(std::string_view text)
{
    const double sign = text.starts_with('-') ? -1.0 : 1.0;
    if (text.starts_with('-')) text.remove_prefix(1);

    double whole = 0.0;
    if (const std::size_t blank = text.find(' '); blank != std::string_view::npos) {
        whole = NumberOrZero(text.substr(0, blank));
        text.remove_prefix(blank + 1);
    }
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return sign * NumberOrZero(text);

    const double denominator = NumberOrZero(text.substr(slash + 1));
    if (denominator == 0.0) return std::nullopt;
    return sign * (whole + NumberOrZero(text.substr(0, slash)) / denominator);
}

}  // namespace Kelvra
