#pragma once

#include "geometry/BasicPoint.h"
#include "host/core/Coord.h"

// Conversions between the kernel's values and the coordinates that the host exchanges.
namespace Kelvra {

constexpr BasicPoint ToPoint(const VM::Coord3& c)
{
    return {c.x, c.y, c.z};
}
constexpr BasicPoint ToPoint(const VM::Coord2& c, double z)
{
    return {c.x, c.y, z};
}
constexpr Vector3 ToVector(const VM::Coord3& c)
{
    return {c.x, c.y, c.z};
}
constexpr Vector3 ToVector(const VM::Coord2& c)
{
    return {c.x, c.y, 0.0};
}

constexpr VM::Coord3 ToCoord(const BasicPoint& p)
{
    return {p.x, p.y, p.z};
}
constexpr VM::Coord3 ToCoord(const Vector3& v)
{
    return {v.x, v.y, v.z};
}
constexpr VM::Coord2 GetPlanCoord(const BasicPoint& p)
{
    return {p.x, p.y};
}
constexpr VM::Coord2 GetPlanCoord(const Vector3& v)
{
    return {v.x, v.y};
}

}  // namespace Kelvra
