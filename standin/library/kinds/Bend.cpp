/*
 * Builds a part that turns about one axis, with a straight throat before and after the arc.
 * Regenerate first fits type, style and radius to the section and stores them as parameters, then
 * places the ports. Model, Mark and GetHotspots each rebuild a CentreLine from those stored
 * parameters, so body, rungs and hotspots agree with the ports once Regenerate has run.
 */
#include "standin/library/kinds/Kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Standin {

namespace {

using std::numbers::pi;

constexpr std::string_view Angle = "MEP_BendAngle";
constexpr std::string_view Type = "MEP_BendTypeID";
constexpr std::string_view Style = "MEP_BendStyleID";
constexpr std::string_view Radius = "MEP_BendRadius";
constexpr std::string_view AutomaticRadius = "autoRadius";
constexpr std::string_view ThroatLength = "ConThroatLength_";

/// The types between Radius and Pleated have throats.
enum BendType { RadiusType = 1, Mitered = 3, Pleated = 8, Segmented = 10, StandingSeam = 11 };
enum BendStyle { RadiusStyle = 1, ThroatStyle = 2 };

/// The centre line: a throat along X, an arc that turns toward +Y, and a second throat.
struct CentreLine {
    explicit CentreLine(const PartParameters& part)
        : angle(part.Number(Angle) * pi / 180),
          radius(part.Number(Radius)),
          firstThroat(part.GetPipeFlangeWidth(0)),
          secondThroat(part.GetPipeFlangeWidth(1))
    {
        if (part.Number(Style) != static_cast<int>(ThroatStyle)) return;
        // Half the width puts the inner edge of the section on the axis of the turn: a width of
        // 0.4 gives a radius of 0.2 and an inner radius of 0.
        radius = part.GetSection(0).width / 2;
        firstThroat += part.Number(PerPort(ThroatLength, 0));
        secondThroat += part.Number(PerPort(ThroatLength, 1));
    }

    // The axis of the turn stands at x = firstThroat, y = radius. A turn of 0 faces +X at the
    // start of the arc; a quarter turn faces +Y at (firstThroat + radius, radius, 0).
    Pose OnArc(double turned) const
    {
        const Coord3 direction{std::cos(turned), std::sin(turned), 0};
        return Pose::Level({firstThroat + radius * direction.y, radius * (1 - direction.x), 0}, direction);
    }

    Pose GetOutlet() const
    {
        const Pose end = OnArc(angle);
        return end.MovedTo(end.position + secondThroat * end.direction);
    }

    /// Poses along the arc, both ends included.
    std::vector<Pose> DivideArc() const
    {
        constexpr double LargestStep = pi / 16;
        constexpr double MostSteps = 32;
        // A quarter turn gives 8 steps, hence 9 poses. The tolerance keeps rounding noise from
        // adding another step, and the lower bound keeps a zero angle from dividing by zero below.
        const double steps =
            std::clamp(std::ceil(std::abs(angle) / LargestStep - PlaneTolerance), 1.0, MostSteps);
        std::vector<Pose> poses;
        for (int i = 0; i <= steps; ++i) poses.push_back(OnArc(angle * (i / steps)));
        return poses;
    }

    double angle;
    double radius;
    double firstThroat;
    double secondThroat;
};

class Bend final : public PartKind {
public:
    explicit Bend(PartDomain domain) : domain(domain) {}

    void Declare(PartDeclaration& part) const override
    {
        part.AddPorts(domain, 2);
        part.Add(Angle, Lumo::VarType::Angle, 90);
        part.AddInteger(Type, RadiusType);
        part.AddInteger(Style, RadiusStyle);
        part.AddLength(Radius);
        part.AddLength(AutomaticRadius);
        for (int end : {0, 1}) part.AddLength(PerPort(ThroatLength, end), 0.05);
    }

    void Regenerate(PartEditor& part) const override
    {
        part.Follow(1, 0);
        const Section section = part.GetSection(0);
        const int type = AllowedType(part.Number(Type), section.shape);
        part.Set(Type, type);
        part.Set(Style, type > RadiusType && type < Pleated ? ThroatStyle : RadiusStyle);

        // A radius that somebody has set stays.
        const double automatic =
            domain == PartDomain::Pipe ? 1.5 * section.width : std::max(section.width, section.height);
        // Compare before the automatic value is overwritten. A duct of 0.4 by 0.2 holds 0.4 in
        // both; widened to 0.5, both become 0.5. Had the radius been 0.6, it would stay and just
        // the automatic value would move.
        if (part.Number(Radius) == part.Number(AutomaticRadius)) part.Set(Radius, automatic);
        part.Set(AutomaticRadius, automatic);

        part.PlacePort(0, Inlet());
        // CentreLine reads the style and radius from the part, so they must be set by now.
        part.PlacePort(1, CentreLine(part).GetOutlet());
    }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        const CentreLine line(part);
        const Section section = part.GetOuterSection(0);
        const std::vector<Pose> arc = line.DivideArc();

        // Insulation thicker than the inner radius would reach past the axis of the turn, or past the other
        // port.
        const auto outlineAt = [&](const Pose& pose) {
            // The plane's point is (firstThroat, radius, 0) for every pose of the arc, because
            // widthDirection points at the axis of the turn.
            return Clip(section.OutlineAt(pose),
                        {pose.position + line.radius * pose.widthDirection, pose.widthDirection});
        };
        std::vector<Plane> portPlanes;
        // Beyond a quarter turn, one port's plane can cut the other throat. In a half turn with
        // throats of 0.2 and 0.05, the outlet's plane lies at x = 0.15, across the first throat.
        if (std::cos(line.angle) > -PlaneTolerance)
            portPlanes = {Inlet().GetPlane(), line.GetOutlet().GetPlane()};

        if (line.firstThroat > 0) figure.AddSweep(section, Inlet(), arc.front().position, portPlanes);
        for (std::size_t i = 1; i < arc.size(); ++i)
            figure.AddPiece(outlineAt(arc[i - 1]), outlineAt(arc[i]));
        if (line.secondThroat > 0)
            figure.AddSweep(section, arc.back(), line.GetOutlet().position, portPlanes);
    }

    void Mark(const PartParameters& part, Markings& markings) const override
    {
        std::vector<Pose> rungs = CentreLine(part).DivideArc();
        std::size_t index = 0;
        // Dropping every second pose of an odd count keeps both ends: 9 poses leave 5 rungs. An
        // even count would lose its last pose, so it stays whole.
        if (rungs.size() % 2 == 1) std::erase_if(rungs, [&](const Pose&) { return index++ % 2 == 1; });
        MarkOpenTray(part, 0, rungs, markings);
    }

    std::vector<Coord3> GetHotspots(const PartParameters& part) const override
    {
        constexpr double NearlyHalfTurn = 1e-6;
        std::vector<Coord3> hotspots = PartKind::GetHotspots(part);
        const CentreLine line(part);
        // The extra hotspot is where the axes of the two throats meet. Near a half turn they are
        // parallel and the tangent grows without bound.
        if (std::abs(std::cos(line.angle / 2)) > NearlyHalfTurn)
            hotspots.push_back(
                part.GetFrame().ToLocal({line.firstThroat + line.radius * std::tan(line.angle / 2), 0, 0}));
        return hotspots;
    }

private:
    // A type outside 1 to 11 becomes 0, which falls through to the default of the shape. Type 8 on
    // a round section turns into 1 when the section becomes rectangular, and type 3 turns into 8
    // when it becomes round.
    int AllowedType(double wanted, SectionShape shape) const
    {
        const int type =
            wanted >= 1 && wanted <= static_cast<int>(StandingSeam) ? static_cast<int>(wanted) : 0;
        if (domain == PartDomain::Tray) return type == Mitered ? type : RadiusType;
        switch (shape) {
        case SectionShape::Round: return type >= Pleated ? type : Pleated;
        case SectionShape::Oval: return type == Mitered || type >= Segmented ? type : RadiusType;
        case SectionShape::Rectangle: break;
        }
        return type >= RadiusType && type < Pleated ? type : RadiusType;
    }

    PartDomain domain;
};

}  // namespace

PartKindPtr MakeBend(PartDomain domain)
{
    return std::make_shared<Bend>(domain);
}

}  // namespace Standin
