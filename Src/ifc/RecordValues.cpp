/*
 * Looks up parameters of an imported record and judges whether its numbers can be used; a missing
 * value shows as null, an empty view or nullopt.
 */
#include "ifc/RecordValues.h"

#include <algorithm>
#include <cmath>

namespace IFC {

std::string QualifiedName(std::string_view group, std::string_view attribute)
{
    return std::string(group).append(".").append(attribute);
}

std::string GroupOfName(std::string_view name, std::size_t suffixLength)
{
    // With a suffix length of 5, "A.B.Width" becomes "A.B." and then "A.B"; the length must not
    // exceed that of the name.
    name.remove_suffix(suffixLength);
    while (name.ends_with('.')) name.remove_suffix(1);
    return std::string(name);
}

const IFCParameter* GetParameter(std::span<const IFCParameter> parameters, std::string_view name)
{
    const auto found = std::ranges::find(parameters, name, &IFCParameter::name);
    return found == parameters.end() ? nullptr : &*found;
}

std::string_view GetTypeName(const IFCMEPElement& record)
{
    const IFCParameter* type = GetParameter(record.parameters, "Type");
    // The view points into the record's text, so the record must outlive it.
    return type ? std::string_view(type->textValue) : std::string_view();
}

std::optional<Topology::Shape> ShapeCodeOfName(std::string_view name)
{
    if (name == "Rectangular") return Topology::Shape::Rectangle;
    if (name == "Round") return Topology::Shape::Circle;
    if (name == "Flatoval") return Topology::Shape::Oval;
    return std::nullopt;
}

bool IsUsable(double number)
{
    // Models that lie on a national grid reach ten thousand kilometres.
    constexpr double Largest = 1e9;
    // NaN fails this comparison too, so it is refused along with the infinities.
    return std::abs(number) <= Largest;
}

bool IsUsable(const VM::Coord3& coordinates)
{
    return IsUsable(coordinates.x) && IsUsable(coordinates.y) && IsUsable(coordinates.z);
}

bool IsUsableSize(const std::optional<double>& size)
{
    return !size || (*size >= 0.0 && IsUsable(*size));
}

}  // namespace IFC
