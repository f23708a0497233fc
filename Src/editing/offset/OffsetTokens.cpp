/*
 * Carries an offset through a network: a token visits an object, the object's own Apply method
 * answers, and it records its decisions through the token in the shared OffsetTables. The prepare
 * walk settles what moves, so it has to come before the domain walk, whose runs are built from the
 * move table. Both of these tokens keep the chains or runs they have found, so that neighbours in
 * a run do not collect them again.
 */
#include "editing/offset/OffsetTokens.h"

#include "host/core/Exceptions.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/network/UnitManager.h"
#include "utility/runs/PlumbManagerConst.h"

namespace Editing {

using ObjectModel::RigidSegment;
using ObjectModel::TakeOff;
using Topology::ConstPortRef;

namespace {

// Shuts out the segments that have no entry in the move table at the time of asking. It holds the
// token by reference and must not outlive it.
class UnmovedSegmentFilter : public PlumbManagerConst::SegmentFilter {
public:
    explicit UnmovedSegmentFilter(const OffsetTokenBase& token) : token(token) {}

    bool Excludes(const Ledra::ConstRef<RigidSegment>& segment) const override
    {
        return !token.IsMoved(segment);
    }

private:
    const OffsetTokenBase& token;
};

std::vector<ObjectModel::ConstMEPObjectRef> CollectTakeOffsOfChain(ConstPortRef port)
{
    // Walks from the given end through segment after segment, whether moved or not, until the port
    // is open or its owner is no rigid segment. Starting at end 0 of a run, it therefore goes on
    // past end 1 if more segments follow.
    std::vector<ObjectModel::ConstMEPObjectRef> takeOffs;
    while (port) {
        const auto segment = RigidSegment::CastFrom(port->GetOwner());
        if (!segment) break;
        for (const auto& takeOff : UnitManager(segment).GetTakeOffs()) takeOffs.push_back(takeOff);
        port = Topology::Port::GetConnectedPortOf(segment->GetConstOppositePort(port));
    }
    return takeOffs;
}

}  // namespace

void OffsetTokenBase::EnterPort(const ConstPortRef& leavingPort)
{
    // Leaving the start object counts one turn in any case, so the depth is no longer 0 and later
    // calls take the entry port as reference.
    const bool atStart = GetDepth() == 0;
    ConstPortRef reference = atStart ? GetReferencePort() : GetEntryPort();
    const Object current = atStart ? GetCurrent() : reference->GetOwner();

    int turns = atStart ? 1 : 0;
    // Coming in from the side is a turn in itself; from there on, the line through port 0 is what
    // counts as straight. Entering a segment at depth 1 by a side port and leaving by port 0 gives
    // depth 2; leaving by another side port gives 3.
    if (!atStart && reference->IsSidePort()) {
        reference = current->GetConstPort(0);
        ++turns;
    }
    const bool staysInLine =
        leavingPort == reference || leavingPort == current->GetConstOppositePort(reference);
    if (!staysInLine && !TakeOff::CastFrom(current)) ++turns;
    SetDepth(GetDepth() + turns);
}

void OffsetTokenBase::BlockPort(const ConstPortRef& port)
{
    tables.handledPorts.insert(port.GetId());
}

bool OffsetTokenBase::IsPortBlocked(const ConstPortRef& port) const
{
    return tables.handledPorts.contains(port.GetId());
}

bool OffsetTokenBase::IsMoved(const Object& object) const
{
    return tables.moveTransforms.contains(object.GetId());
}

const Kelvra::Matrix3x3& OffsetTokenBase::GetMoveTransform(const Object& object) const
{
    // The returned reference points into the table: it holds until UnmarkMoved erases the entry,
    // and a later SetMoveTransform changes the matrix seen through it.
    const auto found = tables.moveTransforms.find(object.GetId());
    if (found == tables.moveTransforms.end())
        throw VM::InternalErrorException("the object has no move transformation");
    return found->second;
}

void OffsetTokenBase::SetMoveTransform(const Object& object, const Kelvra::Matrix3x3& transform)
{
    // The last matrix wins, unlike in AddPortTransform, so an object reached again can revise its
    // decision.
    tables.moveTransforms.insert_or_assign(object.GetId(), transform);
}

void OffsetTokenBase::UnmarkMoved(const Object& object)
{
    tables.moveTransforms.erase(object.GetId());
}

bool OffsetTokenBase::IsCarried(const Object& object) const
{
    return tables.carriedObjects.contains(object.GetId());
}

void OffsetTokenBase::MarkCarried(const Object& object)
{
    tables.carriedObjects.insert(object.GetId());
}

bool OffsetTokenBase::IsStretched(const Object& object) const
{
    return tables.stretchedSegments.contains(object.GetId());
}

void OffsetTokenBase::MarkStretched(const Object& object)
{
    tables.stretchedSegments.insert(object.GetId());
}

void OffsetTokenBase::UnmarkStretched(const Object& object)
{
    tables.stretchedSegments.erase(object.GetId());
}

bool OffsetTokenBase::IsAffected(const Object& object) const
{
    return tables.affectedIds.contains(object.GetId());
}

void OffsetTokenBase::AddAffected(const Object& object)
{
    // Appends without looking: an object added twice stands twice in the list, though its id is
    // held once. IsAffected tells beforehand.
    tables.affectedObjects.push_back(object);
    tables.affectedIds.insert(object.GetId());
}

void OffsetTokenBase::AddAffectedObjects(const std::vector<Object>& objects)
{
    for (const Object& object : objects) AddAffected(object);
}

bool OffsetTokenBase::AddPortTransform(const ConstPortRef& port, const Kelvra::Matrix3x3& transform)
{
    return tables.portTransforms.emplace(port, transform).second;
}

ErrorCode OffsetPrepareToken::Visit(const Object& object)
{
    return object->ApplyOffsetPrepareToken(*this);
}

ConstPortRef OffsetPrepareToken::GetEndOfChainBehind(const ConstPortRef& port)
{
    ConstPortRef end = port;
    while (end) {
        // A known answer for a port on the way is the end of the whole remaining chain, so the
        // walk can jump there. For joined segments A, B and C, once B's answer is known, A needs a
        // single step.
        if (const auto known = chainEnds.find(end); known != chainEnds.end()) {
            end = known->second;
            break;
        }
        const auto segment = RigidSegment::CastFrom(end->GetConnectedOwnerConst());
        if (!segment) break;
        end = segment->GetConstOppositePort(end->GetConnectedPortConst());
    }
    // A null answer is stored too, so a chain that cannot be passed is not walked again. The
    // answers hold as long as the connections stay as they are.
    chainEnds[port] = end;
    return end;
}

ErrorCode OffsetDomainToken::Visit(const Object& object)
{
    return object->ApplyOffsetDomainToken(*this);
}

const MovedRun& OffsetDomainToken::GetRunThrough(const Ledra::ConstRef<RigidSegment>& segment)
{
    if (const auto known = runs.find(segment.GetId()); known != runs.end()) return *known->second;

    // The run reflects the move table as it is now; a transformation set or erased later does not
    // change a run already stored.
    const UnmovedSegmentFilter filter(*this);
    const PlumbManagerConst collector(segment, &filter, /*takeOffPositions=*/true);
    const auto run =
        std::make_shared<const MovedRun>(MovedRun{{collector.GetEndPort(0), collector.GetEndPort(1)},
                                                  collector.GetStretchLimit(),
                                                  CollectTakeOffsOfChain(collector.GetEndPort(0))});
    // The segment asked for is entered by itself, so that it is found next time even if the
    // collector does not list it. The entries share one run, which keeps the returned reference
    // valid for the life of the token.
    runs[segment.GetId()] = run;
    for (const auto& straight : collector.GetStraights()) runs[straight.segment.GetId()] = run;
    return *run;
}

ErrorCode OffsetFeedbackToken::Visit(const Object& object)
{
    return object->ApplyOffsetFeedbackToken(*this);
}

}  // namespace Editing
