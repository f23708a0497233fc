#include "standin/library/kinds/Kinds.h"

#include <array>

namespace Standin {

namespace {

constexpr std::array<Pose, 2> Ports{{{{}, {-1, 0, 0}, {0, -1, 0}}, {{0.25, 0, 0.3}, {0, 0, 1}, {0, 1, 0}}}};
constexpr Box3 BareCasing{0, -0.15, 0.5, 0.15, -0.15, 0.3};

/// An end-suction pump: in at the end, out at the top.
class Pump final : public PartKind {
public:
    void Declare(PartDeclaration& part) const override { part.AddPorts(PartDomain::Pipe, Ports.size()); }

    void Regenerate(PartEditor& part) const override
    {
        for (int port : {0, 1}) part.PlacePort(port, Ports[port]);
    }

    void Model(const PartParameters& part, Figure& figure) const override { figure.AddBox(Casing(part)); }

    /// The nozzles, and the sign of a pump on the top and the sides: a triangle in a circle.
    void Mark(const PartParameters& part, Markings& markings) const override
    {
        constexpr Section Circle{SectionShape::Round, 0.26, 0.26};
        for (int port : {0, 1}) markings.AddLoop(part.GetSection(port).OutlineAt(Ports[port]));

        const Box3 casing = Casing(part);
        const Coord3 centre = 0.5 * (LowCorner(casing) + HighCorner(casing));
        for (const Pose& face : {Pose{{centre.x, 0, casing.zMax}, {0, 0, 1}, AlongX},
                                 Pose{{centre.x, casing.yMin, centre.z}, {0, -1, 0}, AlongX},
                                 Pose{{centre.x, casing.yMax, centre.z}, {0, 1, 0}, AlongX}}) {
            const Polygon circle = Circle.OutlineAt(face);
            markings.AddLoop(circle);
            markings.AddLoop({circle[0], circle[6], circle[10]});
        }
    }

private:
    static Box3 Casing(const PartParameters& part)
    {
        return GrowBetweenPorts(BareCasing, part.GetInsulation(), Ports);
    }
};

}  // namespace

PartKindPtr MakePump()
{
    return std::make_shared<Pump>();
}

}  // namespace Standin
