/*
 * Keeps the paired ports of a cross in step when sizes change, and fixes how it enters a segment.
 * Resizing completes the port list for the run and for the branches before Junction does the work.
 * Matching to a target depends on which port is touched, and only a branch can make the run grow.
 */
#include "objectmodel/junctions/Cross.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/RollAngles.h"
#include "utility/placement/SegmentInsertion.h"

namespace ObjectModel {

namespace {

/// The branch that faces the first one across the run.
constexpr int SecondBranchIndex = Junction::BranchPortIndex + 1;

}  // namespace

void Cross::SetWidth(double) {}

bool Cross::ResizePorts(const Topology::PortSize& size, const std::vector<PortRef>& ports)
{
    std::vector<PortRef> completed = ports;
    // Junction::ResizePorts completes the run pair alone, so the branch pair has to be added
    // before that call.
    for (const PortRef& leader : {GetPort(0), GetPort(BranchPortIndex)})
        AddLeadingPort(completed, leader, GetOppositePort(leader));
    return Junction::ResizePorts(size, completed);
}

void Cross::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes)
{
    const int index = ownPort->GetIndex();
    // Ports 0 and 1 are the run ends; they return here, so GrowForBranch is not reached for them.
    if (index < BranchPortIndex) return MatchEndsToPort(*this, target, swapSizes);

    // The library part copies the first branch to the second, but not back.
    if (index == SecondBranchIndex)
        MatchPortAndOppositeTo(*this, ownPort, target, swapSizes);
    else
        ownPort->AdoptSettingsFrom(target, swapSizes);
    GrowForBranch(target->GetSize(), swapSizes);
}

ErrorCode Cross::InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment)
{
    // Port 1 is used whichever way the segment points, unlike the base class, which compares
    // directions to choose an end.
    return Utility::InsertFittingIntoSegment(GetPort(1), segment);
}

bool Cross::AllowsReversedPlacement() const
{
    return false;
}

std::vector<double> PipeCross::GetAllowedRollAngles(const Topology::PortAxes&, double baseRoll,
                                                    const std::vector<double>& excluded) const
{
    return AllQuarterTurns(baseRoll, excluded);
}

std::vector<double> CableCarrierCross::GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                                            const std::vector<double>& excluded) const
{
    return FlatRoll(target, baseRoll, excluded);
}

}  // namespace ObjectModel
