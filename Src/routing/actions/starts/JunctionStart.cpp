/*
 * Turns a click on the side of a rigid segment into an inserted junction whose branch port begins
 * the route. InsertAtPick runs the checks, asks for the junction type and builds the insertion
 * request, and Commit then executes the result in an undo scope of its own. The shared routing
 * settings are changed on the way, before the user has chosen.
 */
#include "routing/actions/starts/JunctionStart.h"

#include "objectmodel/Lookups.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/assembly/TrialElement.h"
#include "ui/common/AlertBuilder.h"
#include "utility/UndoScope.h"
#include "utility/library/ToolDefaultChecks.h"
#include "utility/placement/JunctionInsertion.h"

#include <utility>

namespace Routing {

using ObjectModel::MEPObject;
using ObjectModel::Subtype;

namespace {

bool IsTakeOffTool(Subtype subtype)
{
    // The class shows only on an element, so one is created for the test; its TrialElement holder
    // ends with this statement.
    return Ledra::Is<ObjectModel::TakeOff>(TrialElement(MEPObject::CreateElement(subtype)).Get());
}

/// A junction is inserted for good, so the route that is to leave it must be possible too.
bool RequireParts(Topology::Domain routingDomain, Topology::Domain segmentDomain)
{
    if (!RequireJunctionParts(routingDomain) || !RequireJunctionParts(segmentDomain)) return false;
    if (Utility::AreDomainToolDefaultsMEP(segmentDomain)) return true;
    UI::ShowMissingLibraryPartsAlert();
    return false;
}

}  // namespace

JunctionStart::JunctionStart(const Kelvra::PointTriple& click, NeigData clickSnap)
    : pick(click), snap(std::move(clickSnap))
{
}

JunctionResult JunctionStart::InsertAtPick()
{
    const ObjectModel::MEPObjectRef clicked = ObjectModel::MEPObjectOfNeig(snap);
    // A flexible segment is told apart from a failure, and nothing has been changed by then.
    if (ObjectModel::IsFlexibleSegmentRef(clicked)) return JunctionResult::NotApplicable;
    const Utility::RigidSegmentRef segment = ObjectModel::RigidSegment::CastFrom(clicked);
    if (!segment || !segment->HasEndPorts()) return JunctionResult::Failed;

    CurrentRoutingData& routingData = CurrentRoutingData::Instance();
    const Topology::Domain domain = segment->GetPort(0)->GetDomain();
    // This must come before SetDomain, which overwrites the routing domain that is checked here
    // along with the segment's.
    if (!RequireParts(routingData.GetDomain(), domain)) return JunctionResult::Failed;
    routingData.SetDomain(domain);

    const std::optional<Subtype> subtype = ChooseJunctionType(domain);
    if (!subtype) return JunctionResult::Cancelled;

    // A tee or a wye keeps its own branch size, which a rigid route then adopts.
    const bool adoptSize =
        (domain == Topology::Domain::Duct && routingData.IsFlexible()) || IsTakeOffTool(*subtype);
    Utility::JunctionInsertion request(segment, *subtype, GetPointOnAxis(segment), adoptSize);
    request.SetApplyRoutingLayer(true);
    // The absence of an error is not enough: TakeResult is dereferenced below, so there must be a
    // result as well.
    if (InsertJunctionIntoRigidSegment(request) != NoError || !request.HasResult() ||
        request.GetLastInputResult() == InputResult::Finished)
        return JunctionResult::Failed;
    return Commit(*request.TakeResult());
}

/// The floor plan cannot tell where on a riser the user has clicked.
Kelvra::BasicPoint JunctionStart::GetPointOnAxis(const Utility::ConstRigidSegmentRef& segment) const
{
    const Kelvra::BasicLine axis = segment->GetAxis();
    if (axis.GetDirection().IsZeroInPlan())
        return Utility::Is3DDatabase() ? pick.second : Kelvra::BasicPoint();
    const Kelvra::BasicPoint& point = pick.onElement;
    // Height comes from the axis, not from the click. On an axis that rises from 0 to 1000 over a
    // length of 4000 in plan, a click a quarter of the way along gives 250.
    return {point.x, point.y, axis.GetElevationAt(point.x, point.y)};
}

JunctionResult JunctionStart::Commit(Utility::QInsertIntoRigidSegment& insertion)
{
    Utility::UndoScope undo(Utility::UndoName::Routing);
    undo.SwitchDatabase();
    insertion.Execute();
    if (insertion.GetResult() != NoError || !insertion.GetBranchPort()) return JunctionResult::Failed;

    // Set only after the insertion has succeeded and has a branch, which keeps GetEntryPort null
    // in every other case.
    entryPort = insertion.GetBranchPort();
    undo.RestoreDatabase();
    undo.Commit();
    return JunctionResult::Inserted;
}

}  // namespace Routing
