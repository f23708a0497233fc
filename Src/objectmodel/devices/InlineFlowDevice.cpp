/*
 * Puts a two-ended device on a port or into a segment. On a port one trial copy is fitted. In a
 * segment the device first takes the run's size, then the rolls are tried, and InsertIntoSegment
 * finally joins it by port 1.
 */
#include "objectmodel/devices/InlineFlowDevice.h"

#include "objectmodel/EndPorts.h"
#include "objectmodel/OffsetFollowing.h"
#include "objectmodel/RollAngles.h"
#include "objectmodel/TrialCopy.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/feedback/Outlines.h"
#include "utility/placement/FittingPlacement.h"
#include "utility/placement/SegmentInsertion.h"

namespace ObjectModel {

PortCandidates InlineFlowDevice::PlaceToPort(const PortRef& ownPort, const ConstPortRef& target)
{
    // The system is written to the port directly, since SetMEPSystem would give it to both ends.
    return PlaceOneCopy(*this, ownPort, target, [&](MEPObject& copy, Topology::Port& port) {
        port.SetSystemIndex(target->GetSystemIndex());
        copy.CopyInsulationFrom(target->GetOwner());
    });
}

void InlineFlowDevice::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes)
{
    // Only the joined end takes the size here, whereas an insertion into a segment matches both
    // ends.
    ownPort->AdoptSettingsFrom(target, swapSizes);
}

InsertionCandidates
InlineFlowDevice::CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment,
                                             const Kelvra::BasicPoint& point,
                                             const std::optional<Kelvra::BasicPoint>& pointToAvoid)
{
    // A device of another domain fits no copy on the run, and is then placed on its own: in its own size.
    const Topology::ConstPortRef run = segment->GetConstPort(0);
    const Topology::ConstPortRef own = GetConstPort(0);
    if (!run || !own || run->GetConnectorClass() != own->GetConnectorClass()) return {};
    // This resizes the device itself and not a copy. It has to come before the choice of roll,
    // which works from Self() and so from the new size.
    MatchEndsToPort(*this, run, /*swapSizes=*/false);
    return Utility::ChooseRollForSegmentInsertion(Self(), segment, point, /*offsetAngle=*/0.0, pointToAvoid);
}

ErrorCode InlineFlowDevice::InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment)
{
    return Utility::InsertFittingIntoSegment(GetPort(1), segment);
}

std::vector<double> InlineFlowDevice::GetAllowedRollAngles(const Topology::PortAxes&, double baseRoll,
                                                           const std::vector<double>& excluded) const
{
    // Zero quarter turns is the only choice passed on, so the device keeps the base roll.
    return QuarterTurns(baseRoll, {0}, excluded);
}

Topology::ConstPortRef InlineFlowDevice::GetConstOppositePort(const ConstPortRef& port) const
{
    return GetOpposedEnd(*this, port);
}

void InlineFlowDevice::SetMEPSystem(std::int16_t system, bool regenerate)
{
    SetSystemOfFirstPorts(*this, EndPortCount, system, regenerate);
}

void InlineFlowDevice::DrawFeedback() const
{
    Utility::DrawSegmentFeedback(Self());
}

ErrorCode InlineFlowDevice::PrepareOffset(Editing::OffsetPrepareToken& token) const
{
    // Fittings hand their offsets to the same routine, so a change there affects both families.
    return PrepareOffsetOfFitting(Self(), token);
}

}  // namespace ObjectModel
