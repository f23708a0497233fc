/*
 * Models a row of connected elements as one axis that swings, stretches or collapses to a point
 * while a node is dragged. The constructor walks the connections and measures each element in a
 * local frame whose X runs from end 0 towards end 1. Moving the ends changes no element, just the
 * ends, the frame and the collapse point; Fit then checks the length, distributes the rigid
 * elements along X and stretches the runs between them. Mode and marks steer that distribution, so
 * they are set before Fit, and DrawFeedback shows its result.
 */
#include "editing/nodes/NodeEditChain.h"

#include "editing/nodes/AxisFilter.h"
#include "geometry/InfiniteLine.h"
#include "geometry/PivotFrame.h"
#include "geometry/Tolerance.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/feedback/Outlines.h"
#include "utility/runs/RunWalks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Editing {

using namespace Kelvra;

namespace {

/// Null where the chain ends.
ConstPortRef GetAcceptedPartner(const ConstPortRef& port, const IAxisFilter& filter)
{
    const ConstPortRef partner = port->GetConnectedPortConst();
    return partner && filter.Accepts(partner->GetOwner(), partner) ? partner : nullptr;
}

StretchMode Reversed(StretchMode mode)
{
    // A run that lies against the chain has its ends swapped, so the end to keep swaps too;
    // KeepInPlace names no end.
    if (mode == StretchMode::KeepInPlace) return mode;
    return mode == StretchMode::KeepFromEnd0 ? StretchMode::KeepFromEnd1 : StretchMode::KeepFromEnd0;
}

}  // namespace

ConstPortRef NodeEditChain::Element::GetPort(int index) const
{
    // The index means end 0 or 1 for a run, but a port index for a rigid object, so entry and exit
    // indices have to be read through here.
    return run ? run->GetEndPort(index) : object->GetConstPort(index);
}

NodeEditChain::NodeEditChain(const ConstPortRef& startPort, const IAxisFilter& filter)
{
    if (!startPort || !filter.Accepts(startPort->GetOwner(), startPort)) return;

    endPorts[0] = startPort;
    // Walks back to the first port before the loop below collects the elements. The start port may
    // therefore lie in the middle of the row; it settles which way end 0 lies.
    while (const ConstPortRef next = GetAcceptedPartner(endPorts[0], filter))
        endPorts[0] = next->GetOwner()->GetConstOppositePort(next);
    for (ConstPortRef entry = endPorts[0]; entry; entry = GetAcceptedPartner(endPorts[1], filter))
        endPorts[1] = AddElement(entry, filter);

    for (const int end : {0, 1}) {
        outerPorts[end] = endPorts[end]->GetConnectedPortConst();
        ends.points[end] = endPorts[end]->GetPosition();
    }
    ComputeGeometry(startPort->GetOwner()->GetWorldPositionAxes().second);
}

/// Answers the port by which the chain leaves the element.
ConstPortRef NodeEditChain::AddElement(const ConstPortRef& entry, const IAxisFilter& filter)
{
    Element& element = elements.emplace_back();
    const ConstMEPObjectRef owner = entry->GetOwner();
    if (const ConstRigidSegmentRef segment = ObjectModel::RigidSegment::CastFrom(owner)) {
        element.run = std::make_unique<PlumbManagerConst>(segment, &filter);
        element.entryIndex = element.run->GetEndPort(1) == entry ? 1 : 0;
        element.exitIndex = OtherEnd(element.entryIndex);
    } else {
        element.object = owner;
        element.entryIndex = entry->GetIndex();
        element.exitIndex = owner->GetConstOppositePort(entry)->GetIndex();
    }
    return element.GetPort(element.exitIndex);
}

void NodeEditChain::ComputeGeometry(const Vector3& referenceDirection)
{
    const auto axis = InfiniteLine::InfiniteLineAlong(ends.points[0], -endPorts[0]->GetDirection());
    ends.axialPoints = ends.points;
    // End 1 may lie beside the axis. With the axis along X and the ends at (0, 0) and (10, 2),
    // axial point 1 becomes (10, 0) and axial point 0 becomes (0, 2), so both lines between an end
    // and the opposite axial point are parallel to the axis.
    if (!axis.Contains(ends.points[1])) {
        ends.axialPoints[1] = axis.ProjectPoint(ends.points[1]);
        ends.axialPoints[0] += ends.points[1] - ends.axialPoints[1];
    }
    initialEnds = ends;
    frame = initialFrame = Transformation::FromAxes(ends.points[0], axis.GetDirection(), referenceDirection);

    // Measuring needs the frame, and the minimum length needs the measured elements, so this order
    // is fixed.
    for (Element& element : elements) MeasureElement(element);
    ComputeMinimumLength();
}

void NodeEditChain::MeasureElement(Element& element) const
{
    const BasicPoint entry = frame.ToLocal(element.GetPort(element.entryIndex)->GetPosition());
    const BasicPoint exit = frame.ToLocal(element.GetPort(element.exitIndex)->GetPosition());
    BasicPoint location = entry;
    if (element.run) {
        element.firstAxis = element.IsReversed() ? -UnitX : UnitX;
        element.secondAxis = frame.VectorToLocal(element.run->GetUpVector());
    } else {
        const ObjectModel::PositionAxes axes = element.object->GetWorldPositionAxes();
        element.firstAxis = frame.VectorToLocal(axes.first);
        element.secondAxis = frame.VectorToLocal(axes.second);
        location = frame.ToLocal(element.object->LocalToWorldPoint(element.object->GetPositionOrigin()));
    }

    // The position is set before At is called, because the offsets are taken relative to it. Later
    // moves change the position alone, and the offsets carry entry, exit and location along.
    element.position = element.initialPosition = location.x;
    const BasicPoint onAxis = element.At({});
    element.locationOffset = location - onAxis;
    element.entryOffset = entry - onAxis;
    element.exitOffset = exit - onAxis;
}

/// Only the outermost runs give way: what lies between them moves as one block.
void NodeEditChain::ComputeMinimumLength()
{
    // A fitting of length 5, a run with limit 2, a rigid block of 8 and a last run with limit 3
    // give 5 + 2 + 8 + 3 = 18. Without a run, the elements simply count at their full lengths.
    Range middle = WithoutOuterRigidElements();
    for (std::size_t k = 0; k < elements.size(); ++k) {
        if (k < middle.begin || k >= middle.end)
            minimumLength += std::abs(elements[k].GetEndX() - elements[k].GetStartX());
    }
    const auto [leading, trailing] = TrimOuterRuns(middle);
    minimumLength += leading + trailing;
    if (!middle.IsEmpty())
        minimumLength += elements[middle.end - 1].GetEndX() - elements[middle.begin].GetStartX();
}

NodeEditChain::Range NodeEditChain::WithoutOuterRigidElements() const
{
    Range range{0, elements.size()};
    while (!range.IsEmpty() && !elements[range.begin].IsRun()) ++range.begin;
    while (!range.IsEmpty() && !elements[range.end - 1].IsRun()) --range.end;
    return range;
}

/// Answers the least length of the runs that it took off the range at end 0 and at end 1.
std::array<double, 2> NodeEditChain::TrimOuterRuns(Range& range) const
{
    std::array<double, 2> lengths{};
    // Where the range holds nothing but runs, this loop takes them all, so the second length stays
    // 0 and the range ends up empty.
    while (!range.IsEmpty() && elements[range.begin].IsRun())
        lengths[0] += elements[range.begin++].run->GetStretchLimit();
    while (!range.IsEmpty() && elements[range.end - 1].IsRun())
        lengths[1] += elements[--range.end].run->GetStretchLimit();
    return lengths;
}

bool NodeEditChain::HasRun() const
{
    return std::ranges::any_of(elements, &Element::IsRun);
}

void NodeEditChain::SetOuterPort(int end, const ConstPortRef& port)
{
    outerPorts[end] = port;
    if (port) MoveEndPoint(end, port->GetPosition());
}

void NodeEditChain::ChangeReferenceDirection(const Vector3& direction)
{
    if (direction.IsZero() || direction.IsCodirectional(GetReferenceDirection())) return;

    // The new frame shares its origin and X axis with the former one, so positions stay valid and
    // the vectors alone are converted, by way of world directions. The ends are not set back along
    // with the frame, so this has to come before they are moved.
    const Transformation former = initialFrame;
    frame = initialFrame =
        Transformation::FromAxes(former.ToGlobal({}), former.VectorToGlobal(UnitX), direction);
    for (Element& element : elements) {
        for (Vector3* vector : {&element.firstAxis, &element.secondAxis, &element.entryOffset,
                                &element.exitOffset, &element.locationOffset})
            *vector = initialFrame.VectorToLocal(former.VectorToGlobal(*vector));
    }
}

// Answers the extent of the chain without the run at the given end, at the present positions. A
// chain of one run gives 0.
double NodeEditChain::GetSpanBeyondEndRun(int end) const
{
    if (IsCollapsed() || elements.empty()) return 0.0;

    Range range{0, elements.size()};
    if (end == 0 && elements.front().IsRun()) ++range.begin;
    if (end == 1 && elements.back().IsRun()) --range.end;
    return range.IsEmpty() ? 0.0
                           : std::abs(elements[range.end - 1].GetEndX() - elements[range.begin].GetStartX());
}

std::vector<ConstPortRef> NodeEditChain::CollectBranchPorts() const
{
    std::vector<ConstPortRef> ports;
    for (const Element& element : elements) {
        if (!element.run) {
            for (const ConstPortRef& port : element.object->GetConstPorts()) {
                const int index = port->GetIndex();
                if (index != element.entryIndex && index != element.exitIndex) ports.push_back(port);
            }
        } else if (!checksTakeOffTurn) {
            // The list gets the port connected to the take-off, so an entry is null where nothing
            // is connected.
            for (const ConstTakeOffRef& takeOff : element.run->CollectTakeOffs())
                ports.push_back(takeOff->GetConstSecondPort()->GetConnectedPortConst());
        }
    }
    return ports;
}

void NodeEditChain::SetMode(StretchMode newMode)
{
    mode = newMode;
    for (const Element& element : elements) {
        if (element.run) element.run->SetStretchMode(element.IsReversed() ? Reversed(mode) : mode);
    }
}

void NodeEditChain::SetFirstMark(const BasicPoint& point)
{
    // The distance refers to the ends as they lie at this call. Under KeepInPlace the difference
    // of the marks becomes a shift: marks at 4 and 6 move the middle elements by 2 towards end 1.
    firstMark = SignedDistanceAlongChain(point);
    for (const Element& element : elements) {
        if (element.run) element.run->SetFirstStretchLimit(point);
    }
}

void NodeEditChain::SetSecondMark(const BasicPoint& point)
{
    secondMark = SignedDistanceAlongChain(point);
    for (const Element& element : elements) {
        if (element.run) element.run->SetSecondStretchLimit(point);
    }
}

double NodeEditChain::SignedDistanceAlongChain(const BasicPoint& point) const
{
    if (IsCollapsed()) return 0.0;
    return InfiniteLine::InfiniteLineThroughPoints(ends.points[0], ends.axialPoints[1]).GetParameter(point);
}

bool NodeEditChain::MoveEndPoint(int end, const BasicPoint& point)
{
    if (collapsePoint && point.IsCoincident(*collapsePoint)) return true;

    // Collapsing leaves ends and frame as they were, so clearing the point brings back the last
    // stretched state. It is cleared even if the end already lies at the wanted point, or the
    // chain would still count as collapsed.
    collapsePoint.reset();
    return point.IsCoincident(ends.points[end]) || MoveBothEndPoints(end, point, ends.points[OtherEnd(end)]);
}

bool NodeEditChain::MoveBothEndPoints(int end, const BasicPoint& point, const BasicPoint& otherPoint)
{
    if (point.IsCoincident(otherPoint)) {
        collapsePoint = point;
        return true;
    }
    // The swing takes the point for end 0 first. If it fails, the ends, the frame and an earlier
    // collapse point stay unchanged.
    if (!(end == 0 ? SwingEndPoints(point, otherPoint) : SwingEndPoints(otherPoint, point))) return false;
    collapsePoint.reset();
    return true;
}

/// Always starts from the initial points, so that the moves of a drag do not add up.
bool NodeEditChain::SwingEndPoints(const BasicPoint& start, const BasicPoint& target)
{
    Ends moved = initialEnds;
    // Shifting everything by the move of end 0 puts that end on its new point, which leaves the
    // swing just end 1 to bring to the target.
    const Vector3 shift = start - initialEnds.points[0];
    for (const int end : {0, 1}) {
        moved.points[end] += shift;
        moved.axialPoints[end] += shift;
    }

    const Vector3 axis = moved.axialPoints[1] - moved.points[0];
    // The cross product of Z with a vertical axis is zero, so the reference direction in plan
    // steps in.
    PivotFrame pivot(initialFrame, axis.IsVertical() ? GetReferenceDirection().InPlan() : UnitZ.Cross(axis),
                     planTurn);
    if (!pivot.SwingToTarget(start, moved.axialPoints[0], moved.points[1], moved.axialPoints[1], target))
        return false;

    ends = moved;
    frame = pivot.GetTransformation();
    return true;
}

bool NodeEditChain::Fit()
{
    if (IsCollapsed()) return true;
    if (!Utility::IsPositiveAndAtLeast(ends.GetAxialLength(), minimumLength)) return false;

    // A riser has no plan direction to take its roll from, so it keeps the one that it had.
    const Vector3 axis = (ends.axialPoints[1] - ends.points[0]).Normalized();
    if (axis.IsZeroInPlan() && axis.IsPerpendicular(GetReferenceDirection()))
        frame = Transformation::FromAxes(ends.points[0], axis, GetReferenceDirection());

    DistributePositions();
    ApplyPositions();

    bool fits = true;
    for (const Element& element : elements) {
        if (!element.run) continue;
        element.run->SetUpVector(frame.VectorToGlobal(element.secondAxis));
        // A failing run does not end the loop, so the others still get their up vector and frame.
        if (!element.run->UpdateRunFrame()) fits = false;
    }
    return fits;
}

/// The rigid elements outside the outermost runs stay with their ends. Those between follow the mode, as far
/// as those runs leave them room.
void NodeEditChain::DistributePositions()
{
    for (Element& element : elements) element.position = element.initialPosition;

    const double length = ends.GetAxialLength();
    const double growth = length - initialEnds.GetAxialLength();
    Range middle = WithoutOuterRigidElements();
    ShiftRigidElements({middle.end, elements.size()}, growth);
    if (mode == StretchMode::KeepFromEnd1) ShiftRigidElements(middle, growth);
    if (mode == StretchMode::KeepInPlace) ShiftRigidElements(middle, secondMark - firstMark);

    // Both bounds need the range with its outer runs, so they are read before TrimOuterRuns
    // narrows it.
    const double roomStart = middle.begin > 0 ? elements[middle.begin - 1].GetEndX() : 0.0;
    const double roomEnd = middle.end < elements.size() ? elements[middle.end].GetStartX() : length;
    const auto [leading, trailing] = TrimOuterRuns(middle);
    if (middle.IsEmpty()) return;

    // Fit has checked the minimum length, so curing a lack of room on one side cannot create one
    // on the other. At length 20, with limits 2 and 3 and no outer rigid elements, a block from 11
    // to 19 has roomAfter = 17 - 19 = -2 and moves back to 9 to 17.
    const double roomBefore = elements[middle.begin].GetStartX() - (roomStart + leading);
    const double roomAfter = (roomEnd - trailing) - elements[middle.end - 1].GetEndX();
    if (IsNegativeWithin(roomAfter))
        ShiftRigidElements(middle, roomAfter);
    else if (IsNegativeWithin(roomBefore))
        ShiftRigidElements(middle, -roomBefore);
}

void NodeEditChain::ShiftRigidElements(Range range, double shift)
{
    for (std::size_t k = range.begin; k < range.end; ++k) {
        // Runs are left out, since ApplyPositions derives their ends from the elements beside
        // them.
        if (!elements[k].IsRun()) elements[k].position += shift;
    }
}

/// Stretches each run between the rigid elements on either side of it.
void NodeEditChain::ApplyPositions()
{
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const Element& element = elements[k];
        if (!element.run) continue;

        const Element* before = k > 0 ? &elements[k - 1] : nullptr;
        const Element* after = k + 1 < elements.size() ? &elements[k + 1] : nullptr;
        // Using the entry index instead of 0 gives a reversed run this point at its own end 1.
        element.run->SetEndPoint(element.entryIndex,
                                 before ? frame.ToGlobal(before->At(before->exitOffset)) : ends.points[0]);
        element.run->SetEndPoint(element.exitIndex,
                                 after ? frame.ToGlobal(after->At(after->entryOffset)) : ends.points[1]);
    }
}

void NodeEditChain::DrawFeedback() const
{
    for (const Element& element : elements) {
        if (element.run)
            element.run->DrawRunOutline();
        else
            DrawRigidElement(element);
    }
}

void NodeEditChain::DrawRigidElement(const Element& element) const
{
    // Three corners define a face, with the width along Y and the height along Z, swapped where
    // the second axis has no part along Y. A port 400 wide and 200 high with its second axis along
    // Z thus measures 200 along Y and 400 along Z. Sizes are read per port, so the two faces may
    // differ.
    const auto faceAt = [&](int portIndex, const Vector3& offset) {
        const ConstPortRef port = element.GetPort(portIndex);
        double width = port->GetWidth();
        double height = port->GetHeight();
        if (element.secondAxis.IsPerpendicular(UnitY)) std::swap(width, height);

        const BasicPoint corner = element.At(offset) + Vector3{0.0, width / 2.0, height / 2.0};
        return Utility::ParallelogramCorners{frame.ToGlobal(corner), frame.ToGlobal(corner - UnitY * width),
                                             frame.ToGlobal(corner - UnitZ * height)};
    };
    Utility::DrawBoxOutline(Utility::GetFeedbackDrawer(), faceAt(element.entryIndex, element.entryOffset),
                            faceAt(element.exitIndex, element.exitOffset));
}

}  // namespace Editing
