#include "standin/library/kinds/Kinds.h"

namespace Standin {

namespace {

constexpr std::string_view OffsetHeight = "offsetHeight";

/// Carries a duct over to a parallel axis, displaced along +Z.
class Offset final : public PartKind {
public:
    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(PartDomain::Duct, 2);
        part.AddLength(Parameter::StraightLength, 0.8);
        part.AddLength(OffsetHeight, 0.3);
    }

    void Regenerate(PartEditor& part) const override
    {
        part.Follow(1, 0);
        part.PlacePort(0, Inlet());
        part.PlacePort(1, OutletAt(End(part)));
    }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        figure.AddSweep(part.GetOuterSection(0), Inlet(), End(part));
    }

private:
    static Coord3 End(const PartParameters& part) { return {part.GetLength(), 0, part.Number(OffsetHeight)}; }
};

}  // namespace

PartKindPtr MakeOffset()
{
    return std::make_shared<Offset>();
}

}  // namespace Standin
