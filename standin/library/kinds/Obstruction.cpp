#include "standin/library/kinds/Kinds.h"

#include <array>

namespace Standin {

namespace {

constexpr std::string_view ArchHeight = "oHeight";

/// A length of duct that gives way to something. The vertical one arches over it, toward +Z.
class Obstruction final : public PartKind {
public:
    explicit Obstruction(bool arched) : arched(arched) {}

    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(PartDomain::Duct, 2);
        part.AddLength(Parameter::StraightLength, 1.0);
        if (arched) part.AddLength(ArchHeight, 0.3);
    }

    void Regenerate(PartEditor& part) const override
    {
        part.Follow(1, 0);
        part.PlacePort(0, Inlet());
        part.PlacePort(1, OutletAt({part.GetLength(), 0, 0}));
    }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        const Section section = part.GetOuterSection(0);
        const auto joints = Joints(part);
        for (std::size_t i = 1; i < joints.size(); ++i)
            figure.AddSweep(section, OutletAt(joints[i - 1]), joints[i]);
    }

    void Mark(const PartParameters& part, Markings& markings) const override
    {
        for (const Coord3& joint : Joints(part))
            markings.AddLoop(part.GetOuterSection(0).OutlineAt(OutletAt(joint)));
    }

    Coord3 GetMeasuringPoint(const PartParameters& part) const override
    {
        return {part.GetLength() / 2, 0, 0};
    }

private:
    /// The ends of the five pieces: level, up, level, down, level.
    static std::array<Coord3, 6> Joints(const PartParameters& part)
    {
        const double length = part.GetLength();
        const double height = part.Number(ArchHeight);
        return {{{},
                 {0.1 * length, 0, 0},
                 {0.35 * length, 0, height},
                 {0.65 * length, 0, height},
                 {0.9 * length, 0, 0},
                 {length, 0, 0}}};
    }

    bool arched;
};

}  // namespace

PartKindPtr MakeObstruction()
{
    return std::make_shared<Obstruction>(/*arched=*/false);
}

PartKindPtr MakeVerticalObstruction()
{
    return std::make_shared<Obstruction>(/*arched=*/true);
}

}  // namespace Standin
