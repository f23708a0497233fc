#pragma once

#include "host/services/ImportRecords.h"
#include "topology/PortSize.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Finding and judging the values of an imported record. Names are compared whole, and with their letter case.
namespace IFC {

std::string QualifiedName(std::string_view group, std::string_view attribute);
/// What stands before the last `suffixLength` characters of the name, without the points at its end.
std::string GroupOfName(std::string_view name, std::size_t suffixLength);

/// The first parameter of that name, or null.
const IFCParameter* GetParameter(std::span<const IFCParameter> parameters, std::string_view name);
/// The IFC entity of the element's type object; empty without one.
std::string_view GetTypeName(const IFCMEPElement& record);
std::optional<Topology::Shape> ShapeCodeOfName(std::string_view name);

/// Finite, and small enough for what is computed from it to be finite too.
bool IsUsable(double number);
bool IsUsable(const VM::Coord3& coordinates);
/// Absent, or usable and not negative.
bool IsUsableSize(const std::optional<double>& size);

/// What a record says of a cross-section.
struct SectionValues {
    std::optional<Topology::Shape> shape;
    std::optional<double> width;
    std::optional<double> height;

    /// Writes to a segment or a port, and answers false for an unusable size. The shape goes first because it
    /// decides what the sizes mean: a round duct would take a height for its diameter.
    template <class Target>
    bool ApplyTo(Target& target, bool isDuct) const
    {
        if (shape) target.SetShape(*shape);
        const bool hasDiameter = isDuct && width && target.GetShape() == Topology::Shape::Circle;
        if (!IsUsableSize(width) || !(hasDiameter || IsUsableSize(height))) return false;

        if (width) target.SetWidth(*width);
        if (height && !hasDiameter) target.SetHeight(*height);
        return true;
    }
};

}  // namespace IFC
