#pragma once

#include "geometry/Vector3.h"
#include "routing/feedback/FeedbackDrawContext.h"

namespace Utility {
class UserInteractor;
}

namespace Routing {

class IInputCS;

/// Shows in the 3D window where the cursor is with respect to the input plane.
class ICompass {
public:
    virtual ~ICompass() = default;

    virtual void Draw(const IInputCS& inputCS, const Utility::UserInteractor* interactor) = 0;

protected:
    FeedbackDrawContext feedback;
};

/// The unit directions of a grid's lines, and the normal of its plane.
struct GridAxes {
    Kelvra::Vector3 u;
    Kelvra::Vector3 v;
    Kelvra::Vector3 normal;
};

/// A square grid on the input plane around the cursor, which gets denser as the view comes closer.
class PlaneGrid : public ICompass {
public:
    /// `lineCount` lines lie beside each centre line; it is raised to an even number. `spacing` is in metres.
    PlaneGrid(int lineCount, double spacing);

    /// Draws nothing without an interactor, or before the coordinate system has a plane.
    void Draw(const IInputCS& inputCS, const Utility::UserInteractor* interactor) override;

protected:
    virtual GridAxes GetAxes(const IInputCS& inputCS) const = 0;

private:
    int lineCount;
    double spacing;
};

/// The grid whose directions follow the construction method.
class RoutingPlaneGrid : public PlaneGrid {
public:
    using PlaneGrid::PlaneGrid;

protected:
    GridAxes GetAxes(const IInputCS& inputCS) const override;
};

}  // namespace Routing
