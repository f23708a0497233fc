/*
 * Holds the behaviour that fittings share: sizing one port, spreading a system over the ports, and
 * collecting trial placements. The extra roll is stored with the candidates, so that it travels
 * with them to the caller.
 */
#include "objectmodel/fittings/Fitting.h"

#include "objectmodel/OffsetFollowing.h"
#include "objectmodel/segments/RigidSegment.h"
#include "utility/elements/Attributes.h"
#include "utility/placement/FittingPlacement.h"

namespace ObjectModel {

void Fitting::MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes)
{
    ownPort->AdoptSettingsFrom(target, swapSizes);
}

void Fitting::SetMEPSystem(std::int16_t system, bool regenerate)
{
    std::vector<PortRef> ports = GetPorts();
    // System 0 skips this filter and goes to every port. Any other system leaves out the ports
    // that already have it and those whose domain it does not serve.
    if (system != 0) {
        std::erase_if(ports, [&](const PortRef& port) {
            return port->GetSystemIndex() == system ||
                   !Utility::IsMEPSystemUsableForDomain(system, port->GetDomain());
        });
    }
    // With nothing to change, the element is neither flagged nor regenerated.
    if (ports.empty()) return;

    if (regenerate) SetProgramFlag();
    // All ports are set first, so one regeneration covers them.
    for (const PortRef& port : ports) port->SetSystemIndex(system);
    if (regenerate) Regenerate();
}

PortCandidates Fitting::PlaceAtAllowedRolls(const PortRef& ownPort, const ConstPortRef& target,
                                            double extraRoll)
{
    PortCandidates candidates = Utility::CollectFittingPlacementCandidates(Self(), ownPort, target);
    candidates.extraRoll = extraRoll;
    return candidates;
}

InsertionCandidates Fitting::InsertAtAllowedRolls(const Ledra::Ref<RigidSegment>& segment,
                                                  const Kelvra::BasicPoint& point,
                                                  const std::optional<Kelvra::BasicPoint>& pointToAvoid,
                                                  double extraRoll)
{
    // The extra roll is used twice here: as the offset angle in the choice of roll, and in the
    // result.
    InsertionCandidates candidates =
        Utility::ChooseRollForSegmentInsertion(Self(), segment, point, extraRoll, pointToAvoid);
    candidates.extraRoll = extraRoll;
    return candidates;
}

ErrorCode Fitting::PrepareOffset(Editing::OffsetPrepareToken& token) const
{
    return PrepareOffsetOfFitting(Self(), token);
}

}  // namespace ObjectModel
