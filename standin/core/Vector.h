#pragma once

#include "host/core/Coord.h"

#include <cmath>

// The stand-in's own vector arithmetic: it shares no geometry code with the module.
namespace VM {

constexpr Coord3 operator+(Coord3 a, Coord3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Coord3 operator-(Coord3 a, Coord3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Coord3 operator-(Coord3 a)
{
    return {-a.x, -a.y, -a.z};
}
constexpr Coord3 operator*(double factor, Coord3 a)
{
    return {factor * a.x, factor * a.y, factor * a.z};
}

}  // namespace VM

namespace Standin {

using VM::Box3;
using VM::Coord2;
using VM::Coord3;

constexpr double Dot(Coord3 a, Coord3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Coord3 Cross(Coord3 a, Coord3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Coord3 a)
{
    return std::sqrt(Dot(a, a));
}

/// The zero vector stays as it is.
inline Coord3 Unit(Coord3 a)
{
    const double length = Length(a);
    return length > 0.0 ? (1.0 / length) * a : a;
}

}  // namespace Standin
