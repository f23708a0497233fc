// Where an MEP element stands: the host element's placement and the library part's frame within it.

#include "objectmodel/MEPObject.h"

#include "geometry/HostCoords.h"
#include "geometry/Rotations.h"
#include "host/HostApi.h"
#include "host/database/IdSpace.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/Lookups.h"
#include "utility/DatabaseContext.h"

namespace ObjectModel {

using BexelElem::Symb;
using Kelvra::BasicPoint;
using Kelvra::Vector3;

namespace {

// Rows of the Position parameter count from 1, and each holds a vector starting at column 1.
enum PositionRow { OriginRow = 1, FirstAxisRow = 2, SecondAxisRow = 3 };

// A missing entry reads as the zero vector, so callers get no sign that the parameter is absent.
Vector3 ReadPositionRow(const MEPObject& object, PositionRow row)
{
    return GetVectorArrayParam(object.GetAddParPtr(), Param::Position, row, 1).value_or(Vector3{});
}

void WritePositionRow(Params& params, PositionRow row, const Vector3& value)
{
    SetVectorArrayParam(params, Param::Position, row, 1, value);
}

// Negating x is its own inverse, which is why both directions of the conversion can use this same
// function.
Vector3 Mirrored(const Vector3& vector, const Symb& element)
{
    return element.IsReflected() ? Vector3{-vector.x, vector.y, vector.z} : vector;
}

Vector3 Turned(const Vector3& vector, double angle)
{
    return angle == 0.0 ? vector : Kelvra::AxisRotation(Kelvra::Axis::Z, angle).Apply(vector);
}

VM::Box3 Shifted(const VM::Box3& box, const Vector3& by)
{
    // The box takes both x and y minima and maxima before the z pair, so the order of these values
    // matters.
    return {box.xMin + by.x, box.yMin + by.y, box.xMax + by.x,
            box.yMax + by.y, box.zMin + by.z, box.zMax + by.z};
}

/// The project object from which this one was copied into a work space.
ConstMEPObjectRef FindOriginal(const ConstMEPObjectRef& copy)
{
    const Ledra::IdSpace& project = Ledra::GetProjectIdSpace();
    // Rejecting objects that are already in the project also ends the recursion in
    // GetBoundingBox3D: an original never looks for an original of its own.
    if (!copy.GetIdSpace() || copy.GetIdSpace() == &project) return nullptr;
    return project.Rebind(copy);
}

}  // namespace

double MEPObject::GetElevation() const
{
    return GetLocation().z;
}

// The host stores the height relative to the home story. With that story at 6.0, a z of 7.2 is
// stored as level 1.2, and GetLocation adds the two again.
void MEPObject::SetElevation(double z)
{
    const auto element = GetSymbol();
    if (!element) return;
    element->SetLevel(z - GetHomeStoryLevel(element));
    SetReferenceZFromPorts();
}

BasicPoint MEPObject::GetLocation() const
{
    const auto element = GetConstSymbol();
    if (!element) return {};
    return Kelvra::ToPoint(element->GetPosition(), GetHomeStoryLevel(element) + element->GetLevel());
}

// The elevation is set last because SetElevation also recalculates the reference height from the
// ports, which should see the final place.
void MEPObject::SetLocation(const BasicPoint& location)
{
    if (const auto element = GetSymbol()) element->SetPosition(Kelvra::GetPlanCoord(location));
    SetElevation(location.z);
}

std::int16_t MEPObject::GetFloorNumber() const
{
    const auto element = GetConstSymbol();
    return element ? element->GetFloorNumber() : 0;
}

// Keeps the element at the same absolute height. The elevation is read first because it depends on
// the story: an element at 3.5 that moves to a story at 6.0 gets level -2.5.
void MEPObject::SetFloorNumber(std::int16_t story)
{
    const double elevation = GetElevation();
    if (const auto element = GetSymbol()) element->SetFloorNumber(story);
    SetElevation(elevation);
}

// An offset within the tolerance is dropped, label included, unless options.force is set.
void MEPObject::MoveBy(const Vector3& offset, const MoveOptions& options)
{
    if (!options.force && offset.IsNotLongerThan(Kelvra::Tolerance)) return;
    SetLocation(GetLocation() + offset);
    if (options.moveLabel) MoveLabel(offset, options.force);
}

void MEPObject::MoveInPlan(const Vector3& offset, const MoveOptions& options)
{
    MoveBy(offset.InPlan(), options);
}

void MEPObject::ResetOrientation()
{
    const auto element = GetSymbol();
    if (!element) return;
    element->SetReflected(false);
    element->SetAngle(0.0);
}

// Mirrors first and turns second, and WorldToLocalVector undoes the steps in reverse order. With a
// counterclockwise angle of 90 degrees on a reflected element, (1, 0, 0) becomes (-1, 0, 0) and
// then (0, -1, 0). Without an element the vector is returned unchanged.
Vector3 MEPObject::LocalToWorldVector(const Vector3& vector) const
{
    const auto element = GetConstSymbol();
    return element ? Turned(Mirrored(vector, *element), element->GetAngle()) : vector;
}

Vector3 MEPObject::WorldToLocalVector(const Vector3& vector) const
{
    const auto element = GetConstSymbol();
    return element ? Mirrored(Turned(vector, -element->GetAngle()), *element) : vector;
}

BasicPoint MEPObject::LocalToWorldPoint(const BasicPoint& point) const
{
    return GetLocation() + LocalToWorldVector(point.AsVector());
}

BasicPoint MEPObject::WorldToLocalPoint(const BasicPoint& point) const
{
    return Kelvra::ToPoint(WorldToLocalVector(point - GetLocation()));
}

// Uses the mean height of the ports: 3.0 and 3.4 give 3.2. An element without ports takes its own
// elevation, which also avoids a division by zero. Call it again after a change that moves the
// ports.
void MEPObject::SetReferenceZFromPorts()
{
    const auto element = GetSymbol();
    if (!element) return;
    const std::vector<ConstPortRef> ports = GetConstPorts();
    double sum = 0.0;
    for (const ConstPortRef& port : ports) sum += port->GetPosition().z;
    element->SetReferenceZValue(ports.empty() ? GetElevation() : sum / static_cast<double>(ports.size()));
}

void MEPObject::RefreshReferenceZ()
{
    SetReferenceZFromPorts();
}

BasicPoint MEPObject::GetReferencePoint() const
{
    return GetLocation();
}

// A box whose xMin exceeds its xMax is empty and gives no result. An object whose element is in no
// database borrows the box of its project original, moved by the difference in location. Only that
// shift is applied, so a copy that was turned or resized still gets the original's extents.
std::optional<VM::Box3> MEPObject::GetBoundingBox3D() const
{
    if (const auto element = GetConstSymbol(); element && element->GetDatabase()) {
        const VM::Box3 box = element->GetBox3D();
        return box.xMin <= box.xMax ? std::optional(box) : std::nullopt;
    }
    const ConstMEPObjectRef original = FindOriginal(Self());
    const std::optional<VM::Box3> box = original ? original->GetBoundingBox3D() : std::nullopt;
    if (!box) return std::nullopt;
    return Shifted(*box, GetLocation() - original->GetLocation());
}

// Measures a temporary clone, so this object and its element stay as they are. The clone gets no
// reflection or angle, the default frame and the default location, so this object's own placement
// does not enter the result. Its z is 0, and a failed clone gives the default point.
BasicPoint MEPObject::MeasureUnplacedCopy() const
{
    const MEPObjectRef copy = CloneElement();
    if (!copy) return {};
    copy->ResetOrientation();
    copy->SetPositionFrame({});
    copy->SetLocation({});
    copy->Regenerate();

    // The host measures only what is in the floor plan.
    Utility::DatabaseContext context;
    context.SwitchToFloorPlan();
    copy->AddToProject();
    // The previous database is restored before measuring, so the switch to the floor plan covers
    // nothing but the adding.
    context.Restore();

    const VM::Coord2 point = HostApi::Services().MeasureElement(copy->GetConstSymbol());
    DeleteElement(copy);
    return Kelvra::ToPoint(point, 0.0);
}

BasicPoint MEPObject::GetPositionOrigin() const
{
    return Kelvra::ToPoint(ReadPositionRow(*this, OriginRow));
}

PositionAxes MEPObject::GetPositionAxes() const
{
    return {ReadPositionRow(*this, FirstAxisRow), ReadPositionRow(*this, SecondAxisRow)};
}

// Axes are directions, so they are mirrored and turned with the element but not shifted by its
// location.
PositionAxes MEPObject::GetWorldPositionAxes() const
{
    const PositionAxes axes = GetPositionAxes();
    return {LocalToWorldVector(axes.first), LocalToWorldVector(axes.second)};
}

PositionFrame MEPObject::GetPositionFrame() const
{
    return {GetPositionAxes(), GetPositionOrigin()};
}

void MEPObject::SetPositionOrigin(const BasicPoint& origin)
{
    ModifyParams([&](Params& params) { WritePositionRow(params, OriginRow, origin.AsVector()); });
}

// Any snap other than Exact stores each axis after SnapToAxis, so reading the axes back may not
// return the vectors passed in.
void MEPObject::SetPositionAxes(const PositionAxes& axes, AxisSnap snap)
{
    if (snap == AxisSnap::Exact) return SetExactPositionAxes(axes);
    ModifyParams([&](Params& params) {
        WritePositionRow(params, FirstAxisRow, Vector3(axes.first).SnapToAxis());
        WritePositionRow(params, SecondAxisRow, Vector3(axes.second).SnapToAxis());
    });
}

void MEPObject::SetExactPositionAxes(const PositionAxes& axes)
{
    ModifyParams([&](Params& params) {
        WritePositionRow(params, FirstAxisRow, axes.first);
        WritePositionRow(params, SecondAxisRow, axes.second);
    });
}

void MEPObject::SetPositionFrame(const PositionFrame& frame)
{
    // No snap mode is passed, so the default argument of SetPositionAxes decides whether the axes
    // are stored exactly.
    SetPositionAxes(frame.axes);
    SetPositionOrigin(frame.origin);
}

}  // namespace ObjectModel
