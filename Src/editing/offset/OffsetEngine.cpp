#include "editing/offset/OffsetEngine.h"

#include "editing/offset/OffsetTokens.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/UndoScope.h"
#include "utility/edits/WorkSpaces.h"
#include "utility/elements/Editability.h"
#include "utility/elements/NeighbourAdoption.h"
#include "utility/runs/PlumbManager.h"
#include "utility/sets/MEPObjectSet.h"
#include "utility/sets/MemberOperations.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <ranges>

namespace Editing {

namespace {

using Kelvra::BasicPoint;
using Kelvra::Vector3;
using ObjectModel::FlexibleSegment;
using ObjectModel::MEPObject;
using ObjectModel::RigidSegment;

/// In metres: a longer offset is not accepted.
constexpr double LongestOffset = 100.0;

bool IsNegligible(const Vector3& offset)
{
    return offset.IsNotLongerThan(Kelvra::Tolerance);
}

/// Ends a run at the first segment that takes no part in the offset.
class ActionSegmentFilter : public PlumbManagerConst::SegmentFilter {
public:
    explicit ActionSegmentFilter(const std::map<Ledra::Id, Kelvra::Matrix3x3>& moveTransforms)
        : moveTransforms(moveTransforms)
    {
    }

    bool Excludes(const ConstRigidSegmentRef& segment) const override
    {
        return !moveTransforms.contains(segment.GetId());
    }

private:
    const std::map<Ledra::Id, Kelvra::Matrix3x3>& moveTransforms;
};

void RefreshMergedObject(const MEPObjectRef& object)
{
    if (ObjectModel::IsFlexibleSegmentRef(object)) {
        object->SetProgramFlag();
        object->Regenerate();
    }
    object->UpdateConnectedConnectionData();
    object->SetReferenceZFromPorts();
    object->MarkLabelForRecalc();
    Utility::NotifyHostElementChanged(object);
}

/// The two ports coincide and face each other.
bool Meets(const ConstPortRef& port, const ConstPortRef& partner)
{
    return (port->GetDirection() + partner->GetDirection()).IsZero() &&
           port->GetJoinPoint().IsCoincident(partner->GetJoinPoint());
}

}  // namespace

OffsetEngine::OffsetEngine(const ConstMEPObjectRef& start, const ConstPortRef& referencePort,
                           const BasicPoint& referencePoint, const Vector3& planeNormal,
                           Utility::UndoName undoName)
    : OffsetTables(start, referencePort, referencePoint, planeNormal), undoName(undoName)
{
}

// Preparation

bool OffsetEngine::Prepare()
{
    if (prepared || workSpace.GetSize() > 0) return false;

    OffsetPrepareToken prepareToken(startObject, *this);
    if (TraverseNetwork(prepareToken) != NoError || !affectedIds.contains(startObject.GetId())) return false;

    if (Utility::CopyObjectsIntoIdSpace(affectedObjects, workSpace) != NoError) return false;
    projectCounterparts = Utility::RebindRefsToIdSpace(workSpace.GetObjects(), *startObject.GetIdSpace());
    if (!InsertStretchSegments()) return false;

    OffsetDomainToken domainToken(workSpace.Rebind(startObject), *this);
    prepared = TraverseNetwork(domainToken) == NoError;
    return prepared;
}

/// Where two fittings meet that must part, a segment is put between them to take up the distance.
bool OffsetEngine::InsertStretchSegments()
{
    for (const auto& [port, transform] : portTransforms) {
        const PortRef copy = workSpace.Rebind(port);
        const RigidSegmentRef segment =
            copy ? RigidSegment::InsertAtConnection(copy, /*updateSymbol=*/true) : nullptr;
        if (!segment) return false;

        MEPObject::GenerateId(workSpace, segment);
        moveTransforms.insert_or_assign(segment.GetId(), transform);
        stretchedSegments.insert(segment.GetId());
    }
    return true;
}

// An offset

Vector3 OffsetEngine::PerformAction(const Vector3& requested)
{
    const bool usable = prepared && !IsNegligible(requested) &&
                        Kelvra::IsLessOrEqualWithin(requested.GetLength(), LongestOffset) &&
                        requested.IsPerpendicular(GetPlaneNormal());
    const Vector3 offset = usable ? LimitOffset(requested) : Vector3();
    if (!IsNegligible(offset) && ApplyOffset(offset)) return offset;

    stableSpace.DeleteAllObjects();
    return {};
}

bool OffsetEngine::ApplyOffset(const Vector3& offset)
{
    if (Utility::CopyIdSpaceContent(workSpace, stableSpace) != NoError || !MoveObjects(offset)) return false;

    return std::ranges::all_of(stretchedSegments, [&](Ledra::Id id) {
        const RigidSegmentRef segment = Ledra::DynamicCast<RigidSegment>(stableSpace.Find(id));
        return segment && segment->GetConstPort(0) && moveTransforms.contains(id) &&
               RefitRun(segment, offset);
    });
}

bool OffsetEngine::MoveObjects(const Vector3& offset)
{
    for (const auto& [id, transform] : moveTransforms) {
        const MEPObjectRef object = Ledra::DynamicCast<MEPObject>(stableSpace.Find(id));
        if (!object) return false;

        const Vector3 displacement = transform.MultiplyVector(offset);
        if (IsNegligible(displacement)) continue;

        const auto flexible = FlexibleSegment::CastFrom(object);
        if (!flexible)
            object->MoveBy(displacement, {.moveLabel = true});
        else if (!MoveFlexibleEnds(*flexible, offset))
            return false;
    }
    return true;
}

/// Each end follows its own neighbour, and the rest of the curve stays.
bool OffsetEngine::MoveFlexibleEnds(FlexibleSegment& duct, const Vector3& offset) const
{
    const int pointCount = duct.GetControlPointCount();
    if (pointCount < 2 || duct.GetPortCount() < ObjectModel::EndPortCount) return false;

    bool moved = false;
    for (int end = 0; end < ObjectModel::EndPortCount; ++end) {
        const ConstPortRef port = duct.GetConstPort(end);
        const Vector3 displacement = GetDisplacement(port->GetConnectedOwnerConst(), offset);
        if (IsHandled(port) || IsNegligible(displacement)) continue;

        const int index = end == 0 ? 0 : pointCount - 1;
        const std::optional<BasicPoint> point = duct.GetControlPoint(index);
        if (!point || duct.SetControlPoint(index, *point + displacement) != NoError) return false;
        moved = true;
    }
    if (moved) duct.Regenerate(/*updateSymbol=*/true);
    return true;
}

Vector3 OffsetEngine::GetDisplacement(const ConstMEPObjectRef& object, const Vector3& offset) const
{
    const auto transform = moveTransforms.find(object.GetId());
    return transform == moveTransforms.end() ? Vector3() : transform->second.MultiplyVector(offset);
}

/// Takes the ends of the segment's run to wherever their partners have gone.
bool OffsetEngine::RefitRun(const RigidSegmentRef& segment, const Vector3& offset) const
{
    const ActionSegmentFilter filter(moveTransforms);
    PlumbManager run(segment, &filter, {.inSandbox = true, .takeOffPositions = true});

    std::array<std::optional<BasicPoint>, 2> targets;
    for (const int side : {0, 1}) {
        const ConstPortRef end = run.GetEndPort(side);
        if (!end) return false;

        const ConstPortRef partner = end->GetConnectedPortConst();
        if (partner && !IsHandled(partner) && !partner->GetPosition().IsCoincident(end->GetPosition()))
            targets[side] = partner->GetPosition();
    }

    const BasicPoint anchor = segment->GetConstPort(0)->GetPosition();
    if (targets[0].has_value() == targets[1].has_value())
        run.SetStretchMode(StretchMode::KeepInPlace);
    else
        run.SetStretchMode(targets[0] ? StretchMode::KeepFromEnd1 : StretchMode::KeepFromEnd0);
    run.SetFirstStretchLimit(anchor);
    for (const int side : {0, 1})
        if (targets[side]) run.SetEndPoint(side, *targets[side]);
    run.SetSecondStretchLimit(anchor);
    const std::vector<ConstTakeOffRef> carried = CollectMovedTakeOffs(run, offset);
    return run.Execute(/*commit=*/true) && KeepsTakeOffs(run, carried) && FacesItsNeighbours(run);
}

/// A take-off that stays where it is may still be cut away with the end of a shortened run, and is let go of.
std::vector<ConstTakeOffRef> OffsetEngine::CollectMovedTakeOffs(const PlumbManagerConst& run,
                                                                const Vector3& offset) const
{
    std::vector<ConstTakeOffRef> moved;
    std::ranges::copy_if(
        run.CollectTakeOffs(), std::back_inserter(moved),
        [&](const ConstTakeOffRef& takeOff) { return !IsNegligible(GetDisplacement(takeOff, offset)); });
    return moved;
}

/// A take-off that the offset carries to a joint between two straights, where none of them can hold it, would
/// be let go of by the run: deleted, or left beside it with its branch. Such an offset is refused.
bool OffsetEngine::KeepsTakeOffs(const PlumbManagerConst& run, const std::vector<ConstTakeOffRef>& carried)
{
    const std::vector<ConstTakeOffRef> following = run.CollectTakeOffs();
    return std::ranges::all_of(carried, [&](const ConstTakeOffRef& takeOff) {
        return std::ranges::any_of(
            following, [&](const ConstTakeOffRef& kept) { return kept.GetId() == takeOff.GetId(); });
    });
}

/// An element slid along its own axis, which may lie a hair off its run's line, takes the run's end off that
/// line, and the run turns to reach it: the shorter the run has become, the further it turns. And where ports
/// already stood apart within the tolerance, a run laid again may leave its end or its straights further
/// apart. An offset that turns a run away from a neighbour that stays joined to it, or leaves its end or one
/// of its straights apart, is refused.
bool OffsetEngine::FacesItsNeighbours(const PlumbManagerConst& run) const
{
    const bool endsMeet = std::ranges::all_of(std::array{0, 1}, [&](int side) {
        const ConstPortRef end = run.GetEndPort(side);
        const ConstPortRef partner = end ? end->GetConnectedPortConst() : nullptr;
        if (!partner || IsHandled(partner) || ObjectModel::IsFlexibleSegmentRef(partner->GetOwner()))
            return true;
        return Meets(end, partner);
    });
    // Each straight after the first meets the one before it.
    const auto meetsPrevious = [](const auto& straight) {
        const ConstPortRef entry = straight.GetPortFacing(0);
        const ConstPortRef previous = entry->GetConnectedPortConst();
        return previous && Meets(entry, previous);
    };
    return endsMeet && std::ranges::all_of(run.GetStraights() | std::views::drop(1), meetsPrevious);
}

void OffsetEngine::DrawFeedback()
{
    const ConstMEPObjectRef entry = GetEntryToStableIdSpace();
    if (!entry) return;

    OffsetFeedbackToken token(entry, *this);
    TraverseNetwork(token);
}

/// A re-fit may have replaced the picked element itself.
ConstMEPObjectRef OffsetEngine::GetEntryToStableIdSpace() const
{
    if (const ConstMEPObjectRef start = stableSpace.Rebind(startObject)) return start;
    for (const auto& [id, transform] : moveTransforms)
        if (const auto object = Ledra::DynamicCast<MEPObject>(stableSpace.Find(id))) return object;
    return nullptr;
}

// The commit

bool OffsetEngine::Commit()
{
    if (stableSpace.GetSize() == 0) return true;
    OpenBrokenJoints();

    Utility::UndoScope undo(undoName);
    undo.SwitchDatabase();
    std::vector<MEPObjectRef> affected;
    std::vector<MEPObjectRef> created;
    if (Utility::MergeIdSpaceIntoProject(stableSpace, projectCounterparts, affected, &created) != NoError)
        return false;

    Utility::AdoptNeighbourGroupsAndFloors(created);
    std::ranges::for_each(affected, RefreshMergedObject);
    undo.RestoreDatabase();

    Utility::MEPObjectSet selection;
    selection.AddAll(affected);
    selection.SelectElements();
    undo.Commit();
    return true;
}

void OffsetEngine::OpenBrokenJoints()
{
    for (const Ledra::Id id : handledPorts) {
        const PortRef port = Ledra::DynamicCast<Topology::Port>(stableSpace.Find(id));
        const ConstPortRef partner = Topology::Port::GetConnectedPortOf(port);
        if (partner &&
            (IsBlockedConnectionChanged(port) || !port->GetJoinPoint().IsCoincident(partner->GetJoinPoint())))
            port->Disconnect();
    }
}

/// An element that the user may not change cannot be given another partner either.
bool OffsetEngine::IsBlockedConnectionChanged(const ConstPortRef& stablePort) const
{
    const ConstPortRef projectPort = startObject.GetIdSpace()->Rebind(stablePort);
    if (!projectPort || !Utility::IsElementBlocked(/*checkOwnership=*/true, projectPort->GetOwner()))
        return false;

    const auto differs = [](const ConstPortRef& now, const ConstPortRef& before) {
        return now && now.GetId() != before.GetId();
    };
    return differs(stablePort->GetLeftPartner(), projectPort->GetLeftPartner()) ||
           differs(stablePort->GetRightPartner(), projectPort->GetRightPartner());
}

}  // namespace Editing
