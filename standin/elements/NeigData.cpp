#include "host/elements/NeigData.h"

#include "standin/core/Vector.h"

#include <algorithm>

using Elvo::NeigKind;

NeigData::NeigData(Ledra::Ref<Elvo::GeneralElem> element, NeigKind kind, std::int32_t index, VM::Coord3 point,
                   std::optional<NeigSector> sector)
    : element(std::move(element)), kind(kind), index(index), point(point), sector(sector)
{
}

bool NeigData::IsValid() const
{
    return static_cast<bool>(element);
}

std::optional<VM::Coord3> NeigData::GetPoint() const
{
    if (kind == NeigKind::None) return std::nullopt;
    return AsSeen(point);
}

std::optional<NeigSector> NeigData::GetSector() const
{
    if (!sector) return std::nullopt;
    return NeigSector{AsSeen(sector->start), AsSeen(sector->end)};
}

double NeigData::GetNeigZ(VM::Coord2 planPoint) const
{
    constexpr double verticalSquared = 1e-10;
    if (!sector) return point.z;
    const VM::Coord3 run = sector->end - sector->start;
    const double planSquared = run.x * run.x + run.y * run.y;
    if (planSquared < verticalSquared) return point.z;
    const double along = (planPoint.x - sector->start.x) * run.x + (planPoint.y - sector->start.y) * run.y;
    return sector->start.z + run.z * along / planSquared;
}

VM::Coord3 NeigData::AsSeen(VM::Coord3 truePoint) const
{
    if (kind == NeigKind::Hotspot || kind == NeigKind::Line) truePoint.z = 0.0;
    return truePoint;
}

void NeigStore::SetElemNeig(Elvo::ElementType type)
{
    for (const NeigKind kind : {NeigKind::Hotspot, NeigKind::Line, NeigKind::Hotspot3D, NeigKind::Line3D})
        SetElemNeig(type, kind);
}

bool NeigStore::Admits(Elvo::ElementType type, NeigKind kind) const
{
    return std::ranges::find(entries, std::pair(type, kind)) != entries.end();
}
