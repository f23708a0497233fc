/*
 * Draws a box-shaped casing between two ports on the X axis, with an optional sign on it. The body
 * and the sign both take their box from Casing, so they stay aligned when the length or a port's
 * size changes.
 */
#include "standin/library/kinds/Kinds.h"

#include <algorithm>
#include <array>

namespace Standin {

namespace {

/// The casing is this much wider and higher than the larger port.
constexpr double CasingAllowance = 0.05;

// The order of the points matters: one diagonal, down the side, then the other diagonal.
constexpr std::array<Coord2, 4> ValveSign{{{-0.8, -0.6}, {0.8, 0.6}, {0.8, -0.6}, {-0.8, 0.6}}};
constexpr std::array<Coord2, 7> FilterSign{
    {{-0.5, -0.9}, {0.5, -0.6}, {-0.5, -0.3}, {0.5, 0.0}, {-0.5, 0.3}, {0.5, 0.6}, {-0.5, 0.9}}};

/// A casing between two ports on one axis, which are sized independently.
class InlineDevice final : public PartKind {
public:
    InlineDevice(PartDomain domain, double length, InlineSign sign)
        : domain(domain), length(length), sign(sign)
    {
    }

    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(domain, 2);
        // The constructor's length is just the default; the other methods read the part's own
        // length.
        part.AddLength(Parameter::StraightLength, length);
    }

    void Regenerate(PartEditor& part) const override
    {
        part.PlacePort(0, Inlet());
        part.PlacePort(1, OutletAt({part.GetLength(), 0, 0}));
    }

    void Model(const PartParameters& part, Figure& figure) const override { figure.AddBox(Casing(part)); }

    void Mark(const PartParameters& part, Markings& markings) const override
    {
        if (sign == InlineSign::Valve) markings.AddSignAround(Casing(part), ValveSign);
        if (sign == InlineSign::Filter) markings.AddSignAround(Casing(part), FilterSign);
        // The ports are outlined at their own sizes, since the casing is larger than either.
        markings.AddLoop(part.GetSection(0).OutlineAt(Inlet()));
        markings.AddLoop(part.GetSection(1).OutlineAt(OutletAt({part.GetLength(), 0, 0})));
    }

    Coord3 GetMeasuringPoint(const PartParameters& part) const override
    {
        return {part.GetLength() / 2, 0, 0};
    }

private:
    // Width and height are compared separately, so they may come from different ports. Outer
    // sections of 0.3 by 0.4 and 0.5 by 0.2 give a casing 0.55 wide and 0.45 high.
    static Box3 Casing(const PartParameters& part)
    {
        const Section first = part.GetOuterSection(0);
        const Section second = part.GetOuterSection(1);
        const double y = (std::max(first.width, second.width) + CasingAllowance) / 2;
        const double z = (std::max(first.height, second.height) + CasingAllowance) / 2;
        return {0, -y, part.GetLength(), y, -z, z};
    }

    PartDomain domain;
    double length;
    InlineSign sign;
};

}  // namespace

PartKindPtr MakeInlineDevice(PartDomain domain, double length, InlineSign sign)
{
    return std::make_shared<InlineDevice>(domain, length, sign);
}

}  // namespace Standin
