/*
 * Builds a straight run with one or two branches, square to it or leaning. Regenerate settles
 * sizes first, then the length of the run, then the ports, because each step depends on the one
 * before. BranchDirection gives the direction of the first branch, and BranchPort mirrors it for
 * the second. Model sweeps each branch from its port back to the point where the axes cross, so it
 * merges with the run.
 */
#include "standin/library/kinds/Kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Standin {

namespace {

constexpr std::string_view BranchAngle = "MEP_BranchAngle";
constexpr int FirstBranch = 2;
constexpr double CollarLength = 0.05;
/// A branch that leans closer to the run than this would never clear it.
constexpr double SmallestSine = 0.01;

/// A run along X with a branch on the +Y side, and on four-port parts its mirror image.
class Junction final : public PartKind {
public:
    Junction(PartDomain domain, BranchLayout layout)
        : domain(domain),
          layout(layout),
          portCount(layout.count == BranchLayout::Count::One ? 3 : 4),
          offsetName(layout.leaning ? "MEP_BranchOffset" : "BranchOffsetX")
    {
    }

    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(domain, portCount);
        part.AddLength(Parameter::StraightLength, domain == PartDomain::Pipe ? 0.25 : 0.6);
        part.AddLength(offsetName, layout.offset);
        // The angle exists on leaning layouts alone, and BranchDirection reads it for no others.
        if (layout.leaning) part.Add(BranchAngle, Lumo::VarType::Angle, 45);
        if (domain == PartDomain::Duct) part.SetSection(FirstBranch, {SectionShape::Rectangle, 0.3, 0.2});
    }

    void Regenerate(PartEditor& part) const override
    {
        part.Follow(1, 0);
        if (layout.count == BranchLayout::Count::MirroredPair) part.Follow(FirstBranch + 1, FirstBranch);
        for (int branch = FirstBranch; branch < portCount; ++branch) {
            // The height limit comes first because on a round branch it reduces the width, which
            // decides how much room is needed.
            LimitHeight(part, branch);
            MakeRoomFor(part, branch);
        }
        part.PlacePort(0, Inlet());
        part.PlacePort(1, OutletAt({part.GetLength(), 0, 0}));
        // This needs a loop of its own: making room for the second branch can lengthen the run,
        // which moves its middle and with it the first branch.
        for (int branch = FirstBranch; branch < portCount; ++branch)
            part.PlacePort(branch, BranchPort(part, branch));
    }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        const Section run = part.GetOuterSection(0);
        const Pose outlet = OutletAt({part.GetLength(), 0, 0});
        figure.AddSweep(run, Inlet(), outlet.position);
        for (int branch = FirstBranch; branch < portCount; ++branch) {
            const Section section = part.GetOuterSection(branch);
            const Pose port = BranchPort(part, branch);
            const Coord3 root = GetMeasuringPoint(part);
            figure.AddSweep(section, port, root, {Inlet().GetPlane(), outlet.GetPlane()});
            if (!layout.leaning) continue;

            // A leaning branch passes the end of the run, and must keep clear of whatever is joined there.
            const Plane runEnd = (port.direction.x > 0 ? outlet : Inlet()).GetPlane();
            const Coord3 side{0, branch == FirstBranch ? 1.0 : -1.0, 0};
            // The first sweep stops at the planes of the run's ends. This one adds what lies past
            // the end, but just outside the run's side: with a run 0.4 wide, beyond 0.2 from its
            // axis.
            figure.AddSweep(section, port, root, {runEnd.Reversed(), {run.width / 2 * side, -side}});
        }
    }

    void Mark(const PartParameters& part, Markings& markings) const override
    {
        MarkOpenTray(part, 0, RungsBetween(Inlet(), {part.GetLength(), 0, 0}), markings);
    }

    /// Where the axes of run and branch cross.
    Coord3 GetMeasuringPoint(const PartParameters& part) const override
    {
        return {part.GetLength() / 2 + part.Number(offsetName), 0, 0};
    }

private:
    Coord3 BranchDirection(const PartParameters& part) const
    {
        if (!layout.leaning) return {0, 1, 0};
        const double angle = part.Number(BranchAngle) * std::numbers::pi / 180;
        return {std::cos(angle), std::sin(angle), 0};
    }

    Pose BranchPort(const PartParameters& part, int branch) const
    {
        Coord3 direction = BranchDirection(part);
        const double span = part.GetSection(0).width + part.GetSection(branch).width * std::abs(direction.x);
        // The near edge of the branch's end clears the side of the run, plus the collar. A run of
        // 0.4 and a branch of 0.2 give 0.25 when square and about 0.43 at 45 degrees.
        const double reach = span / (2 * std::max(std::abs(direction.y), SmallestSine)) + CollarLength;
        if (branch != FirstBranch) direction.y = -direction.y;
        return Pose::Level(GetMeasuringPoint(part) + reach * direction, direction);
    }

    /// No branch is higher than a round run.
    void LimitHeight(PartEditor& part, int branch) const
    {
        const Section run = part.GetSection(0);
        const Section section = part.GetSection(branch);
        if (run.shape != SectionShape::Round || section.height <= run.width) return;
        // A round section takes its size from the width column, so that is the value to lower. A
        // rectangular branch of 0.3 by 0.25 on a round run of 0.2 keeps its width and becomes 0.2
        // high.
        const bool heightIsWidth = section.shape == SectionShape::Round && domain != PartDomain::Tray;
        part.SetPortValue(branch, heightIsWidth ? PortColumn::Width : PortColumn::Height, run.width);
    }

    /// The run grows until the branch fits between its ends, and never shrinks.
    void MakeRoomFor(PartEditor& part, int branch) const
    {
        const Coord3 direction = BranchDirection(part);
        const double span = part.GetSection(branch).width + part.GetSection(0).width * std::abs(direction.x);
        // This is the length the slanted branch covers along the run. The offset counts twice
        // because it is measured from the middle. At 45 degrees, a branch of 0.2 on a run of 0.4
        // needs about 0.68, so a run of 0.6 grows.
        const double needed =
            span / std::max(std::abs(direction.y), SmallestSine) + 2 * std::abs(part.Number(offsetName));
        part.Set(Parameter::StraightLength, std::max(part.GetLength(), needed));
    }

    PartDomain domain;
    BranchLayout layout;
    int portCount;
    // Square and leaning layouts keep the offset under different parameter names, so access goes
    // through this field.
    std::string_view offsetName;
};

}  // namespace

PartKindPtr MakeJunction(PartDomain domain, BranchLayout layout)
{
    return std::make_shared<Junction>(domain, layout);
}

}  // namespace Standin
