#pragma once

#include <bitset>
#include <cstddef>

namespace Topology {

/// What to compare, beyond shape, type and size, when asking whether two ports fit together.
struct CompatibilityChecks {
    bool swapSizes = false;   ///< Compare width with height. With `directions`, the ports' axes decide.
    bool directions = false;  ///< The ports face each other and their sections line up.
    bool position = false;    ///< Their join points coincide.
};

/// What two joined ports must satisfy.
constexpr CompatibilityChecks JoinedPortChecks{.directions = true, .position = true};

/// A reason why two ports do not fit. The values order the texts of the connection error message.
enum class Mismatch : std::size_t {
    Domain = 1,
    Shape,
    ConnectionType,
    ConnectorClass,
    Position,
    Direction,
    SquareWidthDirection,
    WidthDirection,
    Size,
    ConnectorHeight,
    ConnectorDiameter,
    ConnectorSex,
};

/// Every reason found by a compatibility check.
class MismatchMask {
public:
    static constexpr std::size_t BitCount = 13;

    void Set(Mismatch reason) { bits.set(static_cast<std::size_t>(reason)); }
    bool Has(Mismatch reason) const { return bits.test(static_cast<std::size_t>(reason)); }
    bool IsEmpty() const { return bits.none(); }

    bool operator==(const MismatchMask&) const = default;

private:
    std::bitset<BitCount> bits;
};

/// What to examine, beyond its own geometry, when asking whether a port or an element is consistent.
struct ConsistencyChecks {
    bool connectedData = false;  ///< The stored copy of each partner's values is up to date.
    bool compatibility = false;  ///< Each partner passes `JoinedPortChecks`.
};

}  // namespace Topology
