#include "standin/library/kinds/Kinds.h"

namespace Standin {

namespace {

constexpr std::string_view OffsetY = "MEP_offset_y";
constexpr std::string_view OffsetZ = "MEP_offset_z";

/// Joins two sections of any shape and size, which may be set off against each other.
class Transition final : public PartKind {
public:
    explicit Transition(PartDomain domain) : domain(domain) {}

    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(domain, 2);
        part.AddLength(Parameter::StraightLength, domain == PartDomain::Pipe ? 0.1 : 0.3);
        part.AddLength(OffsetY);
        part.AddLength(OffsetZ);
        if (domain == PartDomain::Duct) part.SetSection(1, {SectionShape::Rectangle, 0.3, 0.2});
        if (domain == PartDomain::Pipe) part.SetRound(1, 0.0889);
        if (domain == PartDomain::Tray) part.SetSection(1, {SectionShape::Rectangle, 0.2, 0.1});
    }

    void Regenerate(PartEditor& part) const override
    {
        part.PlacePort(0, Inlet());
        part.PlacePort(1, Outlet(part));
    }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        figure.AddPiece(part.GetOuterSection(0).OutlineAt(OutletAt({})),
                        part.GetOuterSection(1).OutlineAt(Outlet(part)));
    }

private:
    static Pose Outlet(const PartParameters& part)
    {
        return OutletAt({part.GetLength(), part.Number(OffsetY), part.Number(OffsetZ)});
    }

    PartDomain domain;
};

}  // namespace

PartKindPtr MakeTransition(PartDomain domain)
{
    return std::make_shared<Transition>(domain);
}

}  // namespace Standin
