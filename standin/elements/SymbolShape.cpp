#include "standin/elements/SymbolShape.h"

#include "standin/elements/LoadedLibrary.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/library/Part.h"
#include "standin/solids/Body.h"

namespace Standin {

namespace {

template <class Result>
Result AskPart(const BexelElem::LumoObject& element,
               Result (Part::*query)(const Lumo::ParameterBlock&, const Placement&) const)
{
    const Part* part = FindPart(element.GetLibPartId());
    return part ? (part->*query)(*element.GetAddParPtr(), PlacementOf(element)) : Result();
}

}  // namespace

Placement PlacementOf(const BexelElem::LumoObject& element)
{
    const double elevation =
        ModelDatabase::Get().GetFloorLevel(element.GetFloorNumber()) + element.GetLevel();
    return {{element.GetPosition().x, element.GetPosition().y, elevation},
            element.GetAngle(),
            element.IsReflected()};
}

std::vector<Coord3> HotspotsOf(const BexelElem::LumoObject& element)
{
    return AskPart(element, &Part::GetHotspots);
}

std::vector<Line> PickableLinesOf(const BexelElem::LumoObject& element)
{
    return AskPart(element, &Part::GetPickableLines);
}

Coord3 MeasuringPointOf(const BexelElem::LumoObject& element)
{
    return AskPart(element, &Part::GetMeasuringPoint);
}

Body BodyOf(const BexelElem::LumoObject& element)
{
    return AskPart(element, &Part::MakeBody);
}

}  // namespace Standin
