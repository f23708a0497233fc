/*
 * Measures a cross-section and places its outline in space. OutlineAt takes corners in the
 * section's own plane, from UnitCircle or FlatOval when it is curved, and maps them by the pose's
 * width direction and the height direction derived from it.
 */
#include "standin/library/Section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Standin {

namespace {

using std::numbers::pi;

// Must stay a multiple of 4: with an odd number of corners per half circle, one would sit on the
// tip and the stretch in FlatOval would overshoot.
constexpr int CurveCorners = 16;
using UnitCurve = std::array<Coord2, CurveCorners>;

const UnitCurve& UnitCircle()
{
    static const UnitCurve circle = [] {
        UnitCurve corners;
        for (int i = 0; i < CurveCorners; ++i)
            corners[i] = {std::cos(2 * pi * i / CurveCorners), std::sin(2 * pi * i / CurveCorners)};
        return corners;
    }();
    return circle;
}

/// Two half circles joined by flats. A half circle has no corner at its tip, so it is stretched to reach it.
UnitCurve FlatOval(double length, double thickness)
{
    constexpr int HalfCorners = CurveCorners / 2;
    constexpr double Step = pi / (HalfCorners - 1);
    const double radius = thickness / 2;
    UnitCurve corners;
    for (int i = 0; i < HalfCorners; ++i) {
        const double angle = i * Step;
        // Corners 3 and 4 lie half a step either side of the tip, where the sine equals cos(Step /
        // 2), so the division puts both at exactly length / 2.
        corners[i] = {length / 2 - radius + radius * std::sin(angle) / std::cos(Step / 2),
                      -radius * std::cos(angle)};
        corners[i + HalfCorners] = {-corners[i].x, -corners[i].y};
    }
    return corners;
}

}  // namespace

double Section::GetPerimeter() const
{
    if (shape == SectionShape::Rectangle) return 2 * (width + height);
    // Two half circles plus two flats: 0.5 by 0.3 gives 0.3 pi + 0.4, about 1.34. With equal sides
    // the flats vanish.
    return pi * std::min(width, height) + 2 * std::abs(width - height);
}

Polygon Section::OutlineAt(const Pose& pose) const
{
    const Coord3 heightDirection = Cross(pose.direction, pose.widthDirection);
    const auto at = [&](double x, double y) {
        return pose.position + x * pose.widthDirection + y * heightDirection;
    };
    const double x = width / 2;
    const double y = height / 2;
    if (shape == SectionShape::Rectangle) return {at(-x, -y), at(x, -y), at(x, y), at(-x, y)};

    Polygon outline;
    outline.reserve(CurveCorners);
    if (shape == SectionShape::Round || width == height) {
        for (const Coord2& corner : UnitCircle()) outline.push_back(at(x * corner.x, y * corner.y));
    } else if (width > height) {
        for (const Coord2& corner : FlatOval(width, height)) outline.push_back(at(corner.x, corner.y));
    } else {
        // A quarter turn, not a swap of x and y, which would reverse the corner order.
        for (const Coord2& corner : FlatOval(height, width)) outline.push_back(at(-corner.y, corner.x));
    }
    return outline;
}

}  // namespace Standin
