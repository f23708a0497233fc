// Whether two ports fit together, and whether one port is sound.

#include "topology/Port.h"

namespace Topology {

using Kelvra::IsEqualWithin;

namespace {

/// Library parts may use this code for a section that has no name but must line up like a rectangle.
constexpr auto UnnamedProfile = static_cast<Shape>(4);

bool SizesMatch(const PortSize& own, const PortSize& other, bool crosswise)
{
    if (own.shape == Shape::Circle) return IsEqualWithin(own.width, other.width);
    if (crosswise) return IsEqualWithin(own.width, other.height) && IsEqualWithin(own.height, other.width);
    return IsEqualWithin(own.width, other.width) && IsEqualWithin(own.height, other.height);
}

/// Records how the ports fail to line up, and answers whether one's width lies along the other's height.
bool CheckAlignment(const PortSize& size, const PortAxes& own, const PortAxes& other, MismatchMask& found)
{
    // Without opposite directions the roll is left unexamined, and the caller compares the sizes
    // straight.
    if (!own.direction.IsEqual(-other.direction)) {
        found.Set(Mismatch::Direction);
        return false;
    }
    // Roll does not matter for a circle or an unknown code, so their width directions may differ
    // freely.
    if (!IsProfiled(size.shape) && size.shape != UnnamedProfile) return false;

    // A square looks the same after a quarter turn, so only unequal sizes need swapping then. An
    // angle in between, say 30 degrees, is a mismatch.
    const bool isSquare = IsEqualWithin(size.width, size.height);
    if (own.widthDirection.IsPerpendicular(other.widthDirection)) return !isSquare;
    if (!own.widthDirection.IsParallel(other.widthDirection))
        found.Set(isSquare ? Mismatch::SquareWidthDirection : Mismatch::WidthDirection);
    return false;
}

}  // namespace

bool Port::CheckCompatibility(const ConstPortRef& other, const CompatibilityChecks& checks,
                              MismatchMask* mismatches) const
{
    // On this return `*mismatches` keeps what the caller had in it; the return at the end
    // overwrites it.
    if (!other) return false;
    const PortSize size = GetSize();
    const PortSize otherSize = other->GetSize();

    MismatchMask found;
    if (size.shape != otherSize.shape) found.Set(Mismatch::Shape);
    if (GetConnectionType() != other->GetConnectionType()) found.Set(Mismatch::ConnectionType);
    if (GetConnectorClass() != other->GetConnectorClass()) found.Set(Mismatch::ConnectorClass);
    if (checks.position && !GetJoinPoint().IsCoincident(other->GetJoinPoint())) found.Set(Mismatch::Position);

    // The axes are examined only if nothing has failed so far; otherwise `swapSizes` decides. This
    // comes before the size check, which must know which sizes to pair.
    const bool crosswise = checks.directions && found.IsEmpty()
                               ? CheckAlignment(size, GetDirections(), other->GetDirections(), found)
                               : checks.swapSizes;
    if (!SizesMatch(size, otherSize, crosswise)) found.Set(Mismatch::Size);

    if (mismatches) *mismatches = found;
    return found.IsEmpty();
}

bool PortAxes::IsTilted() const
{
    // One horizontal section axis is enough not to be tilted. On a horizontal run, a roll of 30
    // degrees tilts both axes, while one of 90 degrees leaves the height direction horizontal.
    return !Kelvra::IsZeroWithin(widthDirection.z) && !Kelvra::IsZeroWithin(GetHeightDirection().z);
}

bool Port::IsTilted() const
{
    return GetDirections().IsTilted();
}

bool Port::CheckConsistency(const ConsistencyChecks& checks) const
{
    const auto [direction, widthDirection] = GetDirections();
    if (!direction.IsPerpendicular(widthDirection) || !direction.IsUnit() || !widthDirection.IsUnit())
        return false;
    if (GetShape() != Shape::Circle && IsTilted()) return false;

    if (IsConnected()) {
        const ConstPortRef partner = GetConnectedPortConst();
        // A connected port without a reachable partner fails even when compatibility was not asked
        // for.
        if (!partner || (checks.compatibility && !CheckCompatibility(partner, JoinedPortChecks)))
            return false;
    }
    return !checks.connectedData || !IsConnectionDataOutdated();
}

bool Port::IsConnectionDataOutdated() const
{
    if (IsMarkedConnected() != IsConnected()) return true;
    const ConstPortRef partner = GetConnectedPortConst();
    if (!partner) return false;
    // Only the shape and the two directions are compared, so a partner's changed size or position
    // does not show here.
    return partner->GetShape() != GetShape(PortData::Connected) ||
           !partner->GetDirection().IsCodirectional(GetDirection(PortData::Connected)) ||
           !partner->GetWidthDirection().IsCodirectional(GetWidthDirection(PortData::Connected));
}

}  // namespace Topology
