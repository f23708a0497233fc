#include "standin/library/kinds/Kinds.h"

#include <cmath>
#include <numbers>

namespace Standin {

namespace {

using std::numbers::pi;

constexpr std::string_view PlanAngle = "RotationAroundZAxis";
constexpr std::string_view ListedArea = "vm_list_area";
constexpr std::string_view ListedVolume = "vm_list_volume";

/// A rigid segment along X. Its rows after the second are side ports, which belong to the module.
class Straight final : public PartKind {
public:
    explicit Straight(PartDomain domain) : domain(domain) {}

    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(domain, 2);
        part.AddLength(Parameter::StraightLength, 1.0);
        part.AddFlag(Parameter::SameConnection, true);
        part.AddInteger("vm_symb_display_option_id");
        part.AddArray(Parameter::HostRows, 2, PortColumn::Count);
        for (int end : {0, 1}) {
            part.AddLength(PerPort("ConPosX_", end));
            part.AddLength(PerPort("ConWidth_", end));
            if (domain != PartDomain::Pipe) part.AddLength(PerPort("ConDepth_", end));
            if (domain == PartDomain::Duct) part.AddLength(PerPort("ConWallThickness_", end));
        }
        part.Add(PlanAngle, Lumo::VarType::Angle);
        part.Add(ListedArea, Lumo::VarType::Real);
        if (domain == PartDomain::Pipe) part.Add(ListedVolume, Lumo::VarType::Real);
    }

    void Regenerate(PartEditor& part) const override
    {
        part.MatchSegmentEnds();
        WriteEnd(part, 0, Inlet());
        WriteEnd(part, 1, OutletAt({part.GetLength(), 0, 0}));
        for (int port = 2, count = part.GetPortCount(); port < count; ++port)
            part.SetPortValue(port, PortColumn::Enabled, 1);
        WriteListedValues(part);
    }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        figure.AddSweep(part.GetOuterSection(0), Inlet(), {part.GetLength(), 0, 0});
    }

    void Mark(const PartParameters& part, Markings& markings) const override
    {
        MarkOpenTray(part, 0, RungsBetween(Inlet(), {part.GetLength(), 0, 0}), markings);
    }

    std::vector<Line> GetPickableLines(const PartParameters& part) const override
    {
        return {{part.Vector(Parameter::PortRows, 1), part.Vector(Parameter::PortRows, 2)}};
    }

private:
    /// The host's connection point lies inside the body, by the depth of the connector.
    void WriteEnd(PartEditor& part, int end, const Pose& port) const
    {
        const double connector = domain == PartDomain::Duct ? part.PortValue(end, PortColumn::WallThickness)
                                                            : part.GetPipeFlangeWidth(end);
        const Pose connection = port.MovedTo(port.position - connector * port.direction);
        part.PlacePort(end, port);
        part.SetPose(Parameter::HostRows, end, connection);
        part.Set(PerPort("ConPosX_", end), connection.position.x);

        const auto report = [&](std::string_view prefix, int column, double size) {
            part.Set(PerPort(prefix, end), size);
            part.Set(Parameter::HostRows, size, {end + 1, column});
        };
        const Section section = part.GetSection(0);
        report("ConWidth_", PortColumn::Width, section.width);
        if (domain != PartDomain::Pipe) report("ConDepth_", PortColumn::Height, section.height);
        if (domain == PartDomain::Duct)
            report("ConWallThickness_", PortColumn::WallThickness,
                   part.PortValue(0, PortColumn::WallThickness));
    }

    void WriteListedValues(PartEditor& part) const
    {
        const Coord3 axis = part.GetFrame().xAxis;
        const Section section = part.GetSection(0);
        const double wall = part.PortValue(0, PortColumn::WallThickness);
        part.Set(PlanAngle, std::atan2(axis.y, axis.x) * 180 / pi);
        part.Set(ListedArea, domain == PartDomain::Tray ? 0.0 : section.GetPerimeter() * part.GetLength());
        part.Set(ListedVolume, pi * (section.width - wall) * wall * part.GetLength());
    }

    PartDomain domain;
};

}  // namespace

PartKindPtr MakeStraight(PartDomain domain)
{
    return std::make_shared<Straight>(domain);
}

}  // namespace Standin
