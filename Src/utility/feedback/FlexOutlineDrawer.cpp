/*
 * Samples the spline through the control points, sets a square across it at each sample, and joins
 * matching corners and the centres from one square to the next. The end frames only set conditions
 * on the spline, so they must be given before DrawPath to take effect. The lines are gathered
 * first, because hidden line removal works on the whole list.
 */
#include "utility/feedback/FlexOutlineDrawer.h"

#include "utility/elements/HiddenLines.h"
#include "utility/feedback/Outlines.h"

#include <array>
#include <cstddef>

namespace Utility {

using Kelvra::BasicPoint;
using Kelvra::Vector3;

namespace {

/// The outline follows the curve to within about 1 cm.
constexpr double CurvePrecision = 100.0;

using Quad = std::array<BasicPoint, 4>;

Quad MakeSquare(const BasicPoint& centre, const Vector3& tangent, const Vector3& normal, double halfWidth)
{
    const Vector3 across = normal * halfWidth;
    const Vector3 up = normal.Cross(tangent).Normalized() * halfWidth;
    // The corners run round the square, so that each one and the next form a side.
    return {centre - across + up, centre + across + up, centre + across - up, centre - across - up};
}

void AddQuad(std::vector<Sector3D>& sectors, const Quad& corners)
{
    for (std::size_t k = 0; k < corners.size(); ++k)
        sectors.push_back({corners[k], corners[(k + 1) % corners.size()]});
}

}  // namespace

FlexOutlineDrawer::FlexOutlineDrawer(const std::vector<BasicPoint>& points, double width, bool hideLines)
    : halfWidth(width / 2.0), hideLines(hideLines)
{
    curve.SetPointArray(points);
}

void FlexOutlineDrawer::SetStartFrame(const Vector3& direction, const Vector3& widthDirection)
{
    curve.SetEndCondition(Math::CubicSpline::End::Start, direction, widthDirection);
}

void FlexOutlineDrawer::SetEndFrame(const Vector3& direction, const Vector3& widthDirection)
{
    curve.SetEndCondition(Math::CubicSpline::End::Finish, direction, widthDirection);
}

void FlexOutlineDrawer::DrawPath()
{
    const std::vector<BasicPoint>& points = curve.Tessellate(CurvePrecision);
    // squareAt(0) below needs a first point.
    if (points.empty()) return;
    const auto squareAt = [&](std::size_t i) {
        return MakeSquare(points[i], curve.GetTangents()[i], curve.GetNormals()[i], halfWidth);
    };

    std::vector<Sector3D> sectors;
    Quad previous = squareAt(0);
    AddQuad(sectors, previous);
    // Each step adds the centre line and four edges. Three points give 4 + 2 * 5 + 4 = 18 lines; a
    // single point skips the loop and has its square added twice.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Quad square = squareAt(i);
        sectors.push_back({points[i - 1], points[i]});
        for (std::size_t k = 0; k < square.size(); ++k) sectors.push_back({previous[k], square[k]});
        previous = square;
    }
    AddQuad(sectors, previous);

    if (hideLines) sectors = RemoveHiddenLines(sectors);
    FeedbackDrawer& drawer = GetFeedbackDrawer();
    for (const auto& [from, to] : sectors) DrawLine(drawer, from, to);
}

}  // namespace Utility
