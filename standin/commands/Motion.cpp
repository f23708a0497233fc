#include "standin/commands/Motion.h"

#include "host/elements/Label.h"
#include "standin/coordination/Building.h"
#include "standin/core/ScriptError.h"
#include "standin/script/Action.h"

#include <cmath>
#include <numbers>

namespace Standin {
namespace {

constexpr double FullTurn = 2.0 * std::numbers::pi;
constexpr double CoordinateLimit = 1e6;

double InRange(double coordinate)
{
    if (std::abs(coordinate) < CoordinateLimit) return coordinate;
    throw ScriptError("an element would end up too far away; stay within 1,000 km of the origin");
}

}  // namespace

Motion Motion::About(Coord2 fixedPoint, double angle, bool mirrored)
{
    const Coord3 point{fixedPoint.x, fixedPoint.y, 0.0};
    Placement map{.location = {}, .angle = angle, .mirrored = mirrored};
    map.location = point - map.VectorToProject(point);
    return Motion(map);
}

Motion Motion::Turn(Coord2 centre, double angle)
{
    return About(centre, angle, /*mirrored=*/false);
}

/// Mirroring x is mirroring about the y axis; the turn brings that axis onto the given one.
Motion Motion::Mirror(const Line& axis)
{
    const Coord3 along = axis.end - axis.start;
    return About({axis.start.x, axis.start.y}, 2.0 * std::atan2(along.y, along.x) + std::numbers::pi,
                 /*mirrored=*/true);
}

Coord2 Motion::Map(Coord2 point) const
{
    const Coord3 mapped = map.ToProject({point.x, point.y, 0.0});
    return {InRange(mapped.x), InRange(mapped.y)};
}

double Motion::MapAngle(double angle) const
{
    if (map.angle == 0.0 && !map.mirrored) return angle;
    const double mapped = map.angle + (map.mirrored ? -angle : angle);
    return mapped - FullTurn * std::floor(mapped / FullTurn);
}

void Motion::ApplyTo(const ElementRef& element) const
{
    if (const SymbolRef symbol = Ledra::DynamicCast<BexelElem::Symb>(element))
        MoveSymbol(*symbol);
    else
        MoveBuildingElement(element);
}

void Motion::MoveSymbol(BexelElem::Symb& symbol) const
{
    symbol.SetPosition(Map(symbol.GetPosition()));
    symbol.SetLevel(InRange(symbol.GetLevel() + map.location.z));
    symbol.SetAngle(MapAngle(symbol.GetAngle()));
    symbol.SetReflected(symbol.IsReflected() != map.mirrored);

    if (const auto label = symbol.GetLabel()) {
        const Coord2 from = label->GetPointerCoords();
        const Coord2 to = Map(from);
        label->DisplacePointerCoords({to.x - from.x, to.y - from.y});
    }
}

void Motion::MoveBuildingElement(const ElementRef& element) const
{
    const auto raised = [this](const BuildingElementRef& part) {
        BexelElem::BuildingElementData data = part->GetData();
        data.extent.zMin = InRange(data.extent.zMin + map.location.z);
        data.extent.zMax = InRange(data.extent.zMax + map.location.z);
        return data;
    };

    const BuildingElementRef whole = Ledra::DynamicCast<BexelElem::BuildingElement>(element);
    BexelElem::BuildingElementData data = raised(whole);
    data.position = Map(data.position);
    data.angle = MapAngle(data.angle);
    data.reflected = data.reflected != map.mirrored;
    whole->SetData(data);
    for (const BuildingElementRef& piece : PiecesOf(*whole)) piece->SetData(raised(piece));
}

bool IsMovable(const ElementRef& element)
{
    return Ledra::Is<BexelElem::Symb>(element) ||
           (Ledra::Is<BexelElem::BuildingElement>(element) && !WallOf(*element));
}

Coord3 ReadOffset(Action& action)
{
    return {action.Number(), action.Number(), action.OptionalNumber().value_or(0.0)};
}

Line ReadPlanLine(Action& action)
{
    const Line line{{action.Number(), action.Number(), 0.0}, {action.Number(), action.Number(), 0.0}};
    if (line.start == line.end) action.Fail("the two points must differ");
    return line;
}

}  // namespace Standin
