/*
 * Follows the routing state and sets flags in the routing settings, which lock choices during a
 * route and free them at idle. The variants run the base step for the domain first, then add the
 * flags of their own domain. No control is touched here: the palette's observer enables or
 * disables them when the flags are announced.
 */
#include "routing/palette/RoutingUIControl.h"

#include "routing/CurrentRoutingData.h"

namespace Routing {

namespace {

using Field = CurrentRoutingDataFields;
using Topology::Domain;

/// A pipe route locks nothing further.
template <Domain>
class RoutingUIControlDerived : public RoutingUIControl {
};

/// A flexible duct keeps its section for the whole route, and a rigid one cannot turn flexible.
template <>
class RoutingUIControlDerived<Domain::Duct> : public RoutingUIControl {
    void FollowRoutingState() override
    {
        RoutingUIControl::FollowRoutingState();
        // `idle` is already false in `ChoosingStart`, so these flags lock earlier than the domain,
        // which the base leaves as it is in that state.
        const bool idle = settings.GetRoutingState() == RoutingState::Idle;
        if (settings.IsRigid()) {
            settings.SetFlag(Field::FlexibleAvailable, idle);
            return;
        }
        for (const Field flag : {Field::RectangularAllowed, Field::CircularAllowed, Field::OvalAllowed,
                                 Field::WidthEditable, Field::WidthListEnabled})
            settings.SetFlag(flag, idle);
    }
};

/// A cable carrier can change its width only.
template <>
class RoutingUIControlDerived<Domain::CableCarrier> : public RoutingUIControl {
    void FollowRoutingState() override
    {
        RoutingUIControl::FollowRoutingState();
        const RoutingState state = settings.GetRoutingState();
        // Choosing the start leaves the height as it was; later states lock it until idle.
        if (state != RoutingState::ChoosingStart) settings.SetHeightEditable(state == RoutingState::Idle);
    }
};

}  // namespace

RoutingUIControl::RoutingUIControl() : settings(CurrentRoutingData::Instance())
{
    settings.Attach(this);
}

RoutingUIControl::~RoutingUIControl()
{
    settings.Detach(this);
}

void RoutingUIControl::Update(const CurrentRoutingData&, const RoutingFieldMask& changed)
{
    if (changed.Test(Field::RoutingState)) FollowRoutingState();
}

void RoutingUIControl::FollowRoutingState()
{
    const RoutingState state = settings.GetRoutingState();
    if (state != RoutingState::ChoosingStart)
        settings.SetFlag(Field::DomainSelectable, state == RoutingState::Idle);
}

std::unique_ptr<RoutingUIControl> CreateRoutingUIControl(Domain domain)
{
    switch (domain) {
    case Domain::Pipe: return std::make_unique<RoutingUIControlDerived<Domain::Pipe>>();
    case Domain::CableCarrier: return std::make_unique<RoutingUIControlDerived<Domain::CableCarrier>>();
    // Any domain other than pipe and cable carrier gets the duct's rules.
    default: return std::make_unique<RoutingUIControlDerived<Domain::Duct>>();
    }
}

}  // namespace Routing
