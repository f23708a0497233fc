#include "standin/library/kinds/Kinds.h"

namespace Standin {

namespace {

constexpr Pose Neck{{}, {0, 0, 1}, {0, 1, 0}};
/// The face of the cone is this many times as large as the neck.
constexpr double Flare = 2.0;

/// A diffuser or a sprinkler: a short cone that hangs below its one port.
class Terminal final : public PartKind {
public:
    explicit Terminal(PartDomain domain) : domain(domain), depth(domain == PartDomain::Pipe ? 0.05 : 0.1) {}

    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(domain, 1);
        part.SetRound(0, domain == PartDomain::Pipe ? 0.021336 : 0.2);
    }

    void Regenerate(PartEditor& part) const override { part.PlacePort(0, Neck); }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        figure.AddPiece(OutlineAt(part, 0.0), OutlineAt(part, 1.0));
    }

    void Mark(const PartParameters& part, Markings& markings) const override
    {
        if (domain != PartDomain::Duct) return;
        for (double louvre : {1.0 / 3, 2.0 / 3}) markings.AddLoop(OutlineAt(part, louvre));
    }

private:
    /// The fraction runs from 0 at the neck to 1 at the face.
    Polygon OutlineAt(const PartParameters& part, double fraction) const
    {
        const Section section =
            part.GetSection(0).Scaled(1 + fraction * (Flare - 1)).Grown(part.GetInsulation());
        return section.OutlineAt(Neck.MovedTo({0, 0, -fraction * depth}));
    }

    PartDomain domain;
    double depth;
};

}  // namespace

PartKindPtr MakeTerminal(PartDomain domain)
{
    return std::make_shared<Terminal>(domain);
}

}  // namespace Standin
