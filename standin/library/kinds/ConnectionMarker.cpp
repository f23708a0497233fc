#include "standin/library/kinds/Kinds.h"

namespace Standin {

namespace {

/// Shows where a custom part is to have a port: a short spigot from its root, at the origin, to the port.
class ConnectionMarker final : public PartKind {
public:
    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(PartDomain::Duct, 1, /*withNominalDiameter=*/true);
        part.SetRound(0, 0.2);
        part.SetPortValue(0, PortColumn::Length, 0.05);
    }

    void Regenerate(PartEditor& part) const override { part.PlacePort(0, Port(part)); }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        figure.AddSweep(part.GetSection(0), Port(part), {});
    }

private:
    static Pose Port(const PartParameters& part)
    {
        return OutletAt({part.PortValue(0, PortColumn::Length), 0, 0});
    }
};

}  // namespace

PartKindPtr MakeConnectionMarker()
{
    return std::make_shared<ConnectionMarker>();
}

}  // namespace Standin
