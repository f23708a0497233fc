/*
 * Draws a grid and a compass on the input plane as cursor feedback. Draw gets the axes from
 * GetAxes, projects the cursor onto the plane, adapts the density to the camera, and then draws
 * the compass and the grid lines left after hidden-line removal. The grid is centred on the node
 * nearest to the cursor, but its nodes are counted from the coordinate system's origin.
 */
#include "routing/planes/PlaneGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/HostCoords.h"
#include "geometry/Plane.h"
#include "geometry/Tolerance.h"
#include "host/HostApi.h"
#include "host/services/Camera.h"
#include "host/services/HostServices.h"
#include "routing/CurrentRoutingData.h"
#include "routing/planes/InputCS.h"
#include "utility/elements/HiddenLines.h"
#include "utility/input/UserInteractor.h"

namespace Routing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using Utility::Sector3D;

namespace {

constexpr FeedbackDrawer::Pen GridPen = 5;
/// A grid whose spacing, in metres, is finer than this is not refined further.
constexpr double SpacingLimit = 0.1;
/// A parallel view refines the grid from this magnification on.
constexpr double RefiningScale = 200.0;

struct GridDensity {
    int linesPerSide;
    double spacing;

    /// Keeps the extent. False when that was the last time.
    bool Refine()
    {
        // Ten lines at 1.0 become twenty at 0.5, both reaching 10. The halving is done even when
        // the answer is false: 0.125 still goes to 0.0625, and then it ends.
        linesPerSide *= 2;
        spacing /= 2.0;
        return !Kelvra::IsLessWithin(spacing, SpacingLimit);
    }
};

GridDensity AdaptToCamera(GridDensity density, const BasicPoint& cursor)
{
    const Modra::Camera camera = HostApi::Services().GetCamera();
    if (camera.GetProjectionType() == Modra::ProjectionType::Parallel) {
        // The smaller of the two window scales decides. A scale of 800 gives 4, which takes two
        // halvings to reach 1, so the spacing drops to a quarter unless the limit stops it
        // earlier.
        double zoom = std::min(camera.GetWindowScale().x, camera.GetWindowScale().y) / RefiningScale;
        while (Kelvra::IsGreaterWithin(zoom, 1.0) && density.Refine()) zoom /= 2.0;
    } else {
        const double extent = density.linesPerSide * density.spacing;
        // The eye's distance is doubled instead of shrinking the extent: with an extent of 10 and
        // a distance of 3, it goes to 6 and then 12, which makes two refinements.
        double distance = Kelvra::ToPoint(camera.GetViewPoint()).DistanceTo(cursor);
        while (Kelvra::IsLessWithin(distance, extent) && density.Refine()) distance *= 2.0;
    }
    return density;
}

/// The grid about the node that is nearest to the cursor.
std::vector<Sector3D> LayGrid(const BasicPoint& origin, const GridAxes& axes, const BasicPoint& cursor,
                              const GridDensity& density)
{
    const auto toNearestLine = [&](const Vector3& axis) {
        // Rounds to a whole number of spacings, so the grid moves in steps and does not slide
        // along with the cursor. At spacing 0.5 an offset of 1.3 gives floor(2.6 + 0.5) = 3, thus
        // 1.5. The axis must be a unit vector.
        return axis * (density.spacing * std::floor(axis.Dot(cursor - origin) / density.spacing + 0.5));
    };
    const BasicPoint centre = origin + toNearestLine(axes.u) + toNearestLine(axes.v);
    const double extent = density.linesPerSide * density.spacing;

    std::vector<Sector3D> lines;
    const auto addLine = [&](const Vector3& along, const Vector3& offset) {
        lines.push_back({centre + offset - along * extent, centre + offset + along * extent});
    };
    addLine(axes.u, {});
    addLine(axes.v, {});
    // The centre lines are already in, so counting starts at 1. Ten lines per side make 42 in all,
    // and the outermost lie at the extent, where the crossing lines end.
    for (int line = 1; line <= density.linesPerSide; ++line) {
        const double distance = line * density.spacing;
        addLine(axes.u, axes.v * -distance);
        addLine(axes.u, axes.v * distance);
        addLine(axes.v, axes.u * -distance);
        addLine(axes.v, axes.u * distance);
    }
    return lines;
}

/// Drops the node, the filtered and the raw cursor onto the plane, and shows there how the filters have
/// moved the cursor.
void DrawCompass(const FeedbackDrawContext& feedback, const Kelvra::Plane& plane,
                 const Utility::InteractorPoints& points)
{
    const BasicPoint start = plane.ProjectPoint(points.start);
    const BasicPoint current = plane.ProjectPoint(points.current);
    const BasicPoint raw = plane.ProjectPoint(points.raw);
    feedback.DrawLine(points.start, start);
    feedback.DrawLine(points.current, current);
    feedback.DrawLine(points.raw, raw);

    // Without a distance between the two there is no direction to normalise below.
    if (start.IsCoincident(current)) return feedback.DrawLine(current, raw);

    const Vector3 direction = (current - start).Normalized();
    const double rawDistance = direction.Dot(raw - start);
    // The line has to cover the start at 0, the filtered cursor and the foot of the raw one. With
    // the filtered cursor at 4, a raw distance of 5 gives 0 to 5, and -1 gives -1 to 4. The braces
    // matter: this overload of minmax returns values, whereas the one with two arguments returns
    // references.
    const auto [nearest, farthest] = std::minmax({0.0, start.DistanceTo(current), rawDistance});
    feedback.DrawLine(start + direction * nearest, start + direction * farthest);
    feedback.DrawLine(start + direction * rawDistance, raw);
}

}  // namespace

// Rounds up to an even number of at least 2, so that Draw can halve it exactly: 5 becomes 6, 4
// stays 4, and 0 or less becomes 2.
PlaneGrid::PlaneGrid(int lineCount, double spacing)
    : lineCount((std::max(lineCount, 1) + 1) / 2 * 2), spacing(spacing)
{
}

void PlaneGrid::Draw(const IInputCS& inputCS, const Utility::UserInteractor* interactor)
{
    // GetAxes dereferences the transformation unchecked and relies on this test.
    if (!interactor || !inputCS.GetTransformation()) return;

    const GridAxes axes = GetAxes(inputCS);
    const BasicPoint origin = inputCS.GetOrigin();
    const Kelvra::Plane plane = Kelvra::Plane::PlaneThroughPoint(origin, axes.normal);
    const BasicPoint cursor = plane.ProjectPoint(interactor->GetPoints().current);
    const GridDensity density = AdaptToCamera({lineCount / 2, spacing}, cursor);

    FeedbackDrawer& drawer = feedback.GetDrawer();
    // The pen belongs to the drawer, so it is put back after the last line for whatever is drawn
    // next.
    const FeedbackDrawer::Pen formerPen = drawer.GetPen();
    drawer.SetPen(GridPen);
    DrawCompass(feedback, plane, interactor->GetPoints());
    for (const Sector3D& line : Utility::RemoveHiddenLines(LayGrid(origin, axes, cursor, density)))
        feedback.DrawLine(line.begin, line.end);
    drawer.SetPen(formerPen);
}

GridAxes RoutingPlaneGrid::GetAxes(const IInputCS& inputCS) const
{
    const Kelvra::Transformation& frame = *inputCS.GetTransformation();
    const Vector3 x = frame.VectorToGlobal(Kelvra::UnitX).Normalized();
    const Vector3 y = frame.VectorToGlobal(Kelvra::UnitY).Normalized();
    const Vector3 z = frame.VectorToGlobal(Kelvra::UnitZ).Normalized();

    // The normal returned here has to match the one InputPlane uses for the method's plane mode,
    // or the grid would lie off the input plane.
    switch (CurrentRoutingData::Instance().GetConstructionMethod()) {
    // The first direction is the width direction given a quarter turn in plan, so Y yields X. The
    // lines thus stay level and upright even where the segment slopes.
    case ConstructionMethod::HeightPlane: return {{y.y, -y.x, 0.0}, Kelvra::UnitZ, y};
    case ConstructionMethod::PerpendicularPlane: return {y, z, x};
    default: return {x, y, z};
    }
}

}  // namespace Routing
