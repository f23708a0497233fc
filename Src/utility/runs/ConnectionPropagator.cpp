/*
 * Brings the two sides of a port connection back into agreement, for a single joint or for the
 * joints of a run in turn. A verdict is reached first, without changing anything, and then carried
 * out by copying connection data to one side or by parting the ports. The objects touched are
 * gathered in `changes` and left for the caller to commit. Along a run the joints are settled from
 * end 0, so a later one sees what an earlier one altered.
 */
#include "utility/runs/ConnectionPropagator.h"

#include "objectmodel/segments/RigidSegment.h"
#include "utility/elements/Editability.h"
#include "utility/ports/MepPortPair.h"
#include "utility/ports/SidePorts.h"
#include "utility/runs/PlumbManagerConst.h"

#include <algorithm>
#include <array>

namespace Editing {
namespace {

using Topology::Mismatch;

/// What a segment can take over from its partner.
constexpr std::array AdoptableMismatches{Mismatch::ConnectionType, Mismatch::ConnectorHeight,
                                         Mismatch::ConnectorDiameter, Mismatch::ConnectorSex};

/// Lets the two ends of a segment have different connections.
void UnlinkEnds(const MEPObjectRef& segment)
{
    using namespace ObjectModel;
    segment->ModifyParams([](Params& params) { SetBoolParam(params, Param::SameConnections, false); });
}

}  // namespace

// `edit` is kept by reference, so it must outlive the propagator.
ConnectionPropagator::ConnectionPropagator(const Utility::ObjectChangeSets& edit, bool rebuild)
    : reference(edit), rebuildsSymbols(rebuild)
{
}

void ConnectionPropagator::PropagateAlongRun(const PlumbManagerConst& run)
{
    const PortRef start = Ledra::ConstCast(run.GetEndPort(0));
    if (!start) return;

    SettleConnection(start);
    // Each pass settles the far end of one segment, so a joint inside the run is handled once,
    // from the side nearer end 0. For segments A and B the order is A's outer port, the A-B joint,
    // then B's outer port, where the walk stops before leaving the run.
    for (PortRef exit = Utility::OtherEndPortOf(start); exit;
         exit = Utility::OtherEndPortOf(exit->GetConnectedPort())) {
        SettleConnection(exit);
        if (exit == run.GetEndPort(1)) break;
    }
}

void ConnectionPropagator::SettleConnection(const ConstPortRef& port)
{
    const ConstPortRef partner = Topology::Port::GetConnectedPortOf(port);
    if (!partner) return;

    switch (Decide(port, partner)) {
    case Verdict::Agree: break;
    case Verdict::PortAdopts: AdoptConnection(partner, port); break;
    case Verdict::PartnerAdopts: AdoptConnection(port, partner); break;
    case Verdict::Break: Disconnect(port, partner); break;
    }
}

ConnectionPropagator::Verdict ConnectionPropagator::Decide(const ConstPortRef& port,
                                                           const ConstPortRef& partner) const
{
    if (port->GetDomain() != partner->GetDomain()) return Verdict::Break;

    Topology::MismatchMask mismatches;
    port->CheckCompatibility(partner, {}, &mismatches);
    if (mismatches.Has(Mismatch::Shape)) return Verdict::Break;
    // A mismatch outside the list, shape aside, counts as agreement and leaves the joint alone.
    if (std::ranges::none_of(AdoptableMismatches, [&](Mismatch reason) { return mismatches.Has(reason); }))
        return Verdict::Agree;

    const auto isNew = [this](const ConstPortRef& side) {
        return reference.created.Contains(side->GetOwner());
    };
    const auto canAdopt = [&](const ConstPortRef& side) {
        const ConstMEPObjectRef owner = side->GetOwner();
        return Ledra::Is<ObjectModel::RigidSegment>(owner) &&
               (isNew(side) || Utility::IsElementEditable(owner));
    };
    // A new partner gives way to an older port. If both are new or both old, the port adopts when
    // it can, and the partner only failing that.
    if (canAdopt(partner) && isNew(partner) && !isNew(port)) return Verdict::PartnerAdopts;
    if (canAdopt(port)) return Verdict::PortAdopts;
    return canAdopt(partner) ? Verdict::PartnerAdopts : Verdict::Break;
}

void ConnectionPropagator::AdoptConnection(const ConstPortRef& source, const ConstPortRef& target)
{
    const PortRef port = Ledra::ConstCast(target);
    const MEPObjectRef owner = port->GetModifiableOwner();
    owner->SetProgramFlag();
    // Indices 0 and 1 are the segment's ends; adopting at a side port, index 2 or higher, leaves
    // their link as it is.
    if (port->GetIndex() < Utility::FirstSidePortIndex) UnlinkEnds(owner);

    const Topology::ConnectionType& type = source->GetConnectionType();
    port->SetConnectionType(type);
    if (type.GetClass() != Topology::ConnectionClass::Plain &&
        source->GetDomain() != Topology::Domain::CableCarrier)
        port->SetConnectorHeightOrDiameter(source->GetConnectorHeightOrDiameter());

    owner->Regenerate(rebuildsSymbols);
    changes.modified.Add(owner);
}

void ConnectionPropagator::Disconnect(const ConstPortRef& port, const ConstPortRef& partner)
{
    Ledra::ConstCast(port)->DisconnectFrom(Ledra::ConstCast(partner));
    changes.reconnected.Add(port->GetOwner());
    changes.reconnected.Add(partner->GetOwner());
}

}  // namespace Editing
