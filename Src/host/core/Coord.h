#pragma once

namespace VM {

/// A point or vector in the plan, in metres, as the host exchanges it.
struct Coord2 {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Coord2&) const = default;
};

/// A point or vector in space, in metres, as the host exchanges it.
struct Coord3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const Coord3&) const = default;
};

/// An axis-parallel rectangle in the plan, in metres.
struct Box2 {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;

    bool operator==(const Box2&) const = default;
};

/// An axis-parallel box in space, in metres.
struct Box3 {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;

    bool operator==(const Box3&) const = default;
};

}  // namespace VM
