/*
 * Fits a terminal to a port through a single trial copy, and sets its size and system on one port.
 * An offset moves the terminal only when it is the picked element itself.
 */
#include "objectmodel/devices/FlowTerminal.h"

#include "editing/offset/OffsetTokens.h"
#include "objectmodel/EndPorts.h"
#include "objectmodel/OffsetFollowing.h"
#include "objectmodel/TrialCopy.h"
#include "utility/ports/MepPortPair.h"

namespace ObjectModel {

PortCandidates FlowTerminal::PlaceToPort(const PortRef& ownPort, const ConstPortRef& target)
{
    return PlaceOneCopy(*this, ownPort, target, [&](MEPObject& copy, Topology::Port&) {
        copy.SetMEPSystem(target->GetSystemIndex(), /*regenerate=*/false);
    });
}

void FlowTerminal::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes)
{
    ownPort->AdoptSettingsFrom(target, swapSizes);
}

void FlowTerminal::SetMEPSystem(std::int16_t system, bool regenerate)
{
    SetSystemOfFirstPorts(*this, /*portCount=*/1, system, regenerate);
}

ErrorCode FlowTerminal::PrepareOffset(Editing::OffsetPrepareToken& token) const
{
    // Depth 0 is the picked element. Reached from a neighbour, the terminal ends the walk and gets
    // no move transform.
    if (token.GetDepth() != 0) return ErrStopWalk;
    token.SetMoveTransform(Self(), GetPickedElementMove(token));
    return NoError;
}

}  // namespace ObjectModel
