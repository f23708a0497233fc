#pragma once

#include "host/core/Coord.h"
#include "host/database/Ref.h"
#include "host/services/Camera.h"
#include "host/services/HostRequests.h"
#include "standin/core/Vector.h"

#include <optional>
#include <string>

namespace Standin {

/// The host's windows, which all show the one model.
struct Views {
    static Views& Get();

    bool In3D() const { return window == DatabaseType::Model3D; }
    /// The unit direction in which the current window looks.
    Coord3 GetViewDirection() const;
    Modra::Camera GetCamera() const;

    DatabaseType window = DatabaseType::FloorPlan;
    /// The window's own, unless the module has switched to another for an operation.
    DatabaseType database = DatabaseType::FloorPlan;
    /// Of the 3D window. It lies in no plane through two axes or their diagonal.
    Coord3 viewVector = Unit({0.5, 0.8, -0.6});

    /// What the module says about the element that the idle pointer last rested on.
    std::string infoTag;
    Ledra::ConstRefList<Elvo::GeneralElem> highlighted;
    /// What the module last asked a window to zoom to.
    std::optional<VM::Box2> zoomBox;
    Ledra::ConstRefList<Elvo::GeneralElem> zoomedElements;
};

}  // namespace Standin
