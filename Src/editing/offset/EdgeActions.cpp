/*
 * Sets up the level and the upright drag of a straight. Each constructor fills in the move only
 * when the picked object qualifies, and otherwise leaves it unset.
 */
#include "editing/offset/EdgeActions.h"

#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"

namespace Editing {

namespace {

using Kelvra::UnitZ;
using Utility::UndoName;

ConstRigidSegmentRef AsEdge(const ConstMEPObjectRef& object)
{
    const ConstRigidSegmentRef segment = ObjectModel::RigidSegment::CastFrom(object);
    // Both ends are required here, so the constructors can use port 0 without testing it.
    return segment && segment->GetConstPort(0) && segment->GetConstPort(1) ? segment : nullptr;
}

}  // namespace

OffsetAction::OffsetAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
    : OffsetActionBase(pick, clickPoint)
{
    if (const ConstRigidSegmentRef edge = AsEdge(GetUsableObject()))
        move = Move{edge, edge->GetConstPort(0), UnitZ, UndoName::MoveEdge};
}

ElevateAction::ElevateAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
    : OffsetActionBase(pick, clickPoint)
{
    const ConstRigidSegmentRef edge = AsEdge(GetUsableObject());
    if (!edge || edge->IsVertical()) return;

    const Kelvra::Vector3 across = UnitZ.Cross(edge->GetAxis().GetEnd() - edge->GetAxis().GetStart());
    // The cross product is as long as the run's extent in plan, so a run that is all but vertical
    // gives no usable normal.
    if (across.IsNotLongerThan(Kelvra::Tolerance)) return;

    move = Move{edge, edge->GetConstPort(0), across, UndoName::ElevateEdge, /*slideDirection=*/UnitZ};
}

}  // namespace Editing
