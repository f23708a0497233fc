#pragma once

#include "geometry/BasicPoint.h"
#include "utility/References.h"

namespace ObjectModel {
class Bend;
}

// What the node actions need to know of a bend, and do to one.
namespace Editing {

using BendRef = Ledra::Ref<ObjectModel::Bend>;
using ConstBendRef = Ledra::ConstRef<ObjectModel::Bend>;

/// The plane that a rectangular or oval bend cannot leave. Zero for a round bend, and for none.
Kelvra::Vector3 GetBendPlaneNormal(const ConstBendRef& bend);

/// The normals of the planes in which a run can turn at a port. A zero vector stands for no restriction, or
/// for no alternative.
struct NodePlanes {
    Kelvra::Vector3 normal;
    Kelvra::Vector3 alternativeNormal;
};

NodePlanes GetNodePlaneNormal(const ConstPortRef& port, bool elevate);

/// A default bend outside the project, standing on the port.
BendRef CreateBendAtPort(const ConstPortRef& port, bool swapSection);

/// Exchanges width and height, without regenerating.
void SwapBendSection(const BendRef& bend);

/// Puts the corner of the bend at a point, with its first leg along `direction` and turning towards
/// `towards`, and regenerates it. Axes a hair off those of the project are laid along them, unless `exact`.
void PlaceBendAtCorner(const BendRef& bend, const Kelvra::BasicPoint& corner,
                       const Kelvra::Vector3& direction, const Kelvra::BasicPoint& towards,
                       bool exact = false);

}  // namespace Editing
