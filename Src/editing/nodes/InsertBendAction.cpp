#include "editing/nodes/InsertBendAction.h"

#include "editing/nodes/AxisFilter.h"
#include "editing/nodes/NodeFilters.h"
#include "editing/nodes/NodeFreedom.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/segments/RigidSegment.h"
#include "topology/Port.h"
#include "utility/ports/PortOperations.h"
#include "utility/ports/SidePorts.h"
#include "utility/sets/MemberOperations.h"

#include <utility>
#include <vector>

namespace Editing {
namespace {

using Kelvra::BasicPoint;
using ObjectModel::RigidSegment;

/// Ends a chain at one port of the picked segment, as if the segment were split already.
class LocalInsertBendFilter : public AxisFilterForNode {
public:
    LocalInsertBendFilter(const ConstRigidSegmentRef& segment, int portIndex)
        : AxisFilterForNode(/*elevate=*/false),
          stopObject(segment->GetConstPort(portIndex)->GetConnectedOwnerConst())
    {
    }

    bool Excludes(const ConstRigidSegmentRef& segment) const override
    {
        return segment == stopObject || AxisFilterForNode::Excludes(segment);
    }

    bool Accepts(const ConstMEPObjectRef& object, const ConstPortRef& port) const override
    {
        return object != stopObject && AxisFilterForNode::Accepts(object, port);
    }

private:
    ConstMEPObjectRef stopObject;
};

/// Answers a copy of the segment that carries the take-offs beyond the point. Both keep the whole length
/// until their chains are committed.
RigidSegmentRef SplitSegmentAtPoint(const RigidSegmentRef& segment, const BasicPoint& point)
{
    const RigidSegmentRef copy = RigidSegment::CastFrom(segment->CloneElement(/*keepLabel=*/false));
    Utility::AddToProjectIfMissing(copy);

    std::vector<PortRef> takeOffPorts;
    for (const PortRef& port : Utility::GetSidePorts(segment)) {
        if (port->IsConnected()) takeOffPorts.push_back(Utility::DisconnectPortQuietly(port));
    }
    Utility::DetachSidePortsOffSegment(point, /*refreshPartners=*/false, segment->GetPort(1));
    Utility::DetachSidePortsOffSegment(point, /*refreshPartners=*/false, copy->GetPort(0));
    Utility::ConnectCoincidentPorts(takeOffPorts, segment);

    // A take-off right at the point has a side port on both pieces, and needs only one.
    std::erase_if(takeOffPorts, [](const PortRef& port) { return port->IsConnected(); });
    Utility::ConnectCoincidentPorts(takeOffPorts, copy);
    for (const PortRef& port : Utility::GetSidePorts(copy)) {
        if (!port->IsConnected()) copy->RemoveSidePort(port->GetIndex(), /*updateSymbol=*/false);
    }
    return copy;
}

/// Replaces the side's chain by one that lies where that was dragged to.
void CopyChainState(NodeEditSide& side, NodeEditChain chain)
{
    chain.ChangeReferenceDirection(side.chain.GetReferenceDirection());
    chain.SetPlanTurn(side.chain.GetPlanTurn());
    chain.SetMode(StretchMode::KeepInPlace);
    chain.SetFirstMark(side.neighbour->GetCorner());
    chain.SetSecondMark(side.neighbour->GetCorner());
    chain.MoveBothEndPoints(0, side.chain.GetEndPoint(0), side.chain.GetEndPoint(1));
    side.chain = std::move(chain);
}

}  // namespace

InsertBendAction::InsertBendAction(const NeigData& pick, const BasicPoint& clickPoint)
    : BendActionBase(pick, clickPoint), segment(RigidSegment::CastFrom(GetPickedObject()))
{
}

std::optional<Kelvra::LocusPair> InsertBendAction::FindLoci()
{
    if (!segment || !pick.IsOnNeig()) return std::nullopt;

    const NodeEditChain chain = MakeChain(segment->GetConstPort(0));
    return FindNodeFreedom(clickPoint, IsElevate(), {&chain}, {chain.GetOuterPort(0), chain.GetOuterPort(1)});
}

/// During the drag the picked segment belongs to both chains.
bool InsertBendAction::PrepareSides()
{
    const BendRef bend = CreateBendAtPort(segment->GetConstPort(1), /*swapSection=*/false);
    if (!bend) return false;

    const ConstPortRef start = segment->GetConstPort(0);
    sides.AddSide({start, LocalInsertBendFilter(segment, 1)}, 1);
    sides.AddSide({start, LocalInsertBendFilter(segment, 0)}, 0);
    sides.pair = {bend, bend};
    changes.created.Add(bend);
    return true;
}

std::unique_ptr<Utility::IFilter> InsertBendAction::MakeNodeFilter(UI::StatusBarPrompt& prompt)
{
    return std::make_unique<MoveBendFilter>(sides, *loci, prompt);
}

/// A node that stays in line only splits the segment.
bool InsertBendAction::HandleSpecialTarget(NodeTarget kind)
{
    if (GetVanishingSide(kind)) return false;
    RemoveBend();
    return true;
}

ErrorCode InsertBendAction::Apply(const BasicPoint& target)
{
    const RigidSegmentRef second = SplitSegmentAtPoint(Ledra::ConstCast(segment), clickPoint);
    changes.modified.Add(second);
    changes.modified.Add(segment);
    if (const ConstPortRef next = segment->GetConstPort(1)->GetConnectedPortConst())
        Utility::ReconnectPortsToEachOtherConst(&changes, next, second->GetConstPort(1));

    CopyChainState(sides[0], MakeChain(segment->GetConstPort(0)));
    CopyChainState(sides[1], MakeChain(second->GetConstPort(0)));
    return BendActionBase::Apply(target);
}

}  // namespace Editing
