/*
 * Works out the planes in which a run may turn at a port, and creates, resizes and places the
 * bends that make such turns. Placement goes by the corner point, from which the bend's location
 * is derived by its first leg.
 */
#include "editing/nodes/BendGeometry.h"

#include "objectmodel/fittings/Bend.h"
#include "routing/assembly/RouteGeometry.h"
#include "routing/filters/AngleTests.h"
#include "topology/Port.h"
#include "utility/elements/Editability.h"

namespace Editing {

using Kelvra::Vector3;
using ObjectModel::Bend;

Vector3 GetBendPlaneNormal(const ConstBendRef& bend)
{
    if (!bend || !Topology::IsProfiled(bend->GetConstPort(0)->GetShape())) return {};
    const ObjectModel::PositionAxes axes = bend->GetWorldPositionAxes();
    return axes.first.Cross(axes.second).Normalized();
}

NodePlanes GetNodePlaneNormal(const ConstPortRef& port, bool elevate)
{
    const ConstMEPObjectRef owner = Topology::Port::GetOwnerOf(port);
    if (!owner) return {};
    // An editable bend binds the node to its own plane. One that is not editable is treated like
    // any other owner, by the port's shape and direction.
    if (Ledra::Is<Bend>(owner) && Utility::IsElementEditable(owner))
        return {GetBendPlaneNormal(Bend::CastFrom(owner)), {}};
    if (port->GetShape() == Topology::Shape::Circle) return {};

    const Topology::PortAxes axes = port->GetDirections();
    // A profiled vertical run can turn across either of its section's sides, hence two normals.
    if (axes.direction.IsVertical())
        return elevate ? NodePlanes() : NodePlanes{axes.GetHeightDirection(), axes.widthDirection};
    // Elevating a level run along (1, 0, 0) gives the normal (0, -1, 0), that of its vertical
    // plane.
    if (Routing::IsFlat(axes.direction))
        return elevate ? NodePlanes{axes.direction.Cross(Kelvra::UnitZ), {}} : NodePlanes();
    // A sloping run keeps to its vertical plane in both kinds of edit.
    return {axes.direction.InPlan().Cross(axes.direction).Normalized(), {}};
}

BendRef CreateBendAtPort(const ConstPortRef& port, bool swapSection)
{
    const BendRef bend = Bend::CreateAtPort(port, /*updateSymbol=*/false);
    if (bend && swapSection) {
        SwapBendSection(bend);
        bend->Regenerate();
    }
    return bend;
}

void SwapBendSection(const BendRef& bend)
{
    const Topology::PortSize size = bend->GetConstPort(0)->GetSize();
    bend->SetProgramFlag();
    bend->SetWidth(size.height);
    bend->SetHeight(size.width);
}

void PlaceBendAtCorner(const BendRef& bend, const Kelvra::BasicPoint& corner, const Vector3& direction,
                       const Kelvra::BasicPoint& towards, bool exact)
{
    bend->ResetOrientation();
    if (exact) {
        const Vector3 across = towards - corner;
        // Removing the part along the first leg leaves a right angle: (3, 4, 0) against (1, 0, 0)
        // becomes (0, 1, 0).
        bend->SetExactPositionAxes({direction, (across - direction * across.Dot(direction)).Normalized()});
    } else {
        bend->SetPositionAxes({direction, Routing::GetDirectionInPlane(corner, direction, towards)});
    }
    bend->SetPositionOrigin({});
    // The location is the start of the first leg: a corner at x = 100 with a leg of 30 along x
    // gives 70.
    bend->SetLocation(corner - direction * bend->GetLegLength(0));
    bend->Regenerate();
}

}  // namespace Editing
