/*
 * Turns a request for a junction into a deferred insertion. A prototype of the requested subtype
 * is created, sized if asked, used to collect trial copies on the segment and then deleted. The
 * user's choice among those copies is wrapped in an action that the request holds until it is
 * taken out. Sizing has to come before the collection, because the copies are collected from the
 * prototype as it then stands.
 */
#include "utility/placement/JunctionInsertion.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "topology/DuctConnector.h"
#include "topology/PipeConnector.h"
#include "utility/placement/Candidates.h"

namespace Utility {
namespace {

using ObjectModel::MEPObject;
using Routing::CurrentRoutingData;

/// The run takes the section of the segment, and the branch that of the route.
void SizeForRoute(const MEPObjectRef& fitting, const RigidSegmentRef& segment)
{
    const PortRef branch = GetInsertionPort(fitting);
    if (!branch) return;
    const CurrentRoutingData& settings = CurrentRoutingData::Instance();

    // This writes ports 0 and 1, so it comes before the branch settings: should the branch be one
    // of those two, the route's section wins.
    AdoptPortSectionForFitting(segment->GetConstPort(0), fitting);
    fitting->SetProgramFlag();
    branch->SetShape(settings.GetShape());
    branch->SetWidth(settings.GetWidth());
    branch->SetHeight(settings.GetHeight());
    branch->SetConnectionType(settings.GetConnectionType());
    fitting->Regenerate();

    // The library part has just derived a connector size from the new section, so ours comes second.
    fitting->SetProgramFlag();
    // Pipes and ducts share one setter but feed it different settings, a diameter or a height. Any
    // other connector keeps the derived size.
    if (Topology::IsPipeConnectorRef(branch))
        branch->SetConnectorHeightOrDiameter(settings.GetConnectorDiameter());
    else if (Topology::IsDuctConnectorRef(branch))
        branch->SetConnectorHeightOrDiameter(settings.GetConnectorHeight());
    fitting->Regenerate();
}

}  // namespace

JunctionInsertion::JunctionInsertion(const RigidSegmentRef& target, ObjectModel::Subtype fittingSubtype,
                                     const Kelvra::BasicPoint& point, bool adoptSize)
    : segment(target), subtype(fittingSubtype), clickPoint(point), adoptRoutingSize(adoptSize)
{
}

ErrorCode InsertJunctionIntoRigidSegment(JunctionInsertion& request)
{
    const MEPObjectRef prototype = MEPObject::CreateElement(request.subtype);
    if (!prototype) return ErrBadData;
    if (!ObjectModel::HasEndPorts(*prototype)) {
        MEPObject::DeleteElement(prototype);
        return ErrBadData;
    }
    if (request.adoptRoutingSize) SizeForRoute(prototype, request.segment);
    OwnedCandidates candidates(
        prototype->CollectInsertionCandidates(request.segment, request.clickPoint, request.towardPoint));
    // Nothing after this needs the prototype, and deleting it before the questions spares the
    // later error returns from doing so.
    MEPObject::DeleteElement(prototype);

    const RollChoice choice = ChooseRoll(candidates.rolls, candidates.extraRoll, request.segment->GetPort(0),
                                         request.clickPoint, /*shift=*/false);
    // Stored before the error check, so that a choice the user abandoned is reported too. Without
    // a question the earlier value stays.
    if (choice.input) request.lastInputResult = choice.input;
    if (choice.error != NoError) return choice.error;

    // How the user leaves the second question, which way round the fitting goes, counts as for the first.
    MEPObjectRef chosen;
    std::optional<InputResult> sideAnswer;
    if (const ErrorCode error =
            TakeChosenElementCandidate(candidates, choice.index, request.clickPoint, chosen, &sideAnswer)) {
        if (sideAnswer) request.lastInputResult = sideAnswer;
        return error;
    }
    if (request.applyRoutingLayer) chosen->SetLayer(CurrentRoutingData::Instance().GetLayerIndex());
    // The chosen copy has left `candidates`, whose destructor deletes only the copies that remain.
    request.result = std::make_unique<QInsertIntoRigidSegment>(chosen, request.segment);
    return NoError;
}

void CopyPortSection(const PortRef& target, const ConstPortRef& source)
{
    target->SetShape(source->GetShape());
    target->SetWidth(source->GetWidth());
    target->SetHeight(source->GetHeight());
}

void AdoptPortSectionForFitting(const ConstPortRef& source, const MEPObjectRef& fitting)
{
    // A take-off gets its mounting end by being mounted on the source's segment, not by copying.
    // If the source belongs to no rigid segment, that end is left as it was, while port 1 takes
    // the section either way.
    if (const auto takeOff = ObjectModel::TakeOff::CastFrom(fitting)) {
        if (const auto host = ObjectModel::RigidSegment::CastFrom(source->GetOwner()))
            takeOff->MountOnSegment(host, /*sidePort=*/nullptr);
    } else {
        CopyPortSection(fitting->GetPort(0), source);
    }
    CopyPortSection(fitting->GetPort(1), source);
}

}  // namespace Utility
