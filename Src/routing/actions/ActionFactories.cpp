/*
 * Picks the object that begins or ends a route from the routing settings and from the kind of
 * element that owns the port. Both choices test for flexible routing before they look at the
 * owner, so the order of the tests decides the result. The start side may also change the settings
 * it reads.
 */
#include "routing/actions/ActionFactories.h"

#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "routing/actions/ends/FlexibleEnds.h"
#include "routing/actions/ends/PostRoutingForRigidsAction.h"
#include "routing/actions/ends/PostRoutingToFittingAction.h"
#include "routing/actions/starts/FlexibleStarts.h"
#include "routing/actions/starts/PreRoutingRigidFromRigidAction.h"
#include "routing/run/PlacementContext.h"

namespace Routing {
namespace {

using ObjectModel::IsFlexibleSegmentRef;
using ObjectModel::RigidSegment;

std::unique_ptr<PreRoutingAction> ChoosePreRoutingAction(PlacementContext& context,
                                                         const Topology::ConstPortRef& port)
{
    // This test has to come first, since the port may be null and the lines below dereference it.
    if (!IsUsableStartPort(port)) return std::make_unique<PreRoutingNil>(context);

    CurrentRoutingData& settings = context.routingData;
    const ObjectModel::ConstMEPObjectRef owner = port->GetOwner();
    const bool isPlainDuctJoint = settings.GetDomain() == Topology::Domain::Duct &&
                                  port->GetConnectionType().GetClass() == Topology::ConnectionClass::Plain;

    // A round plain duct port takes the flexible action whoever owns it, another flexible segment
    // included, so this stands before the owner tests.
    if (isPlainDuctJoint && settings.IsFlexible() && port->GetShape() == Topology::Shape::Circle)
        return std::make_unique<PreRoutingFlexAction>(context);
    if (IsFlexibleSegmentRef(owner)) {
        if (isPlainDuctJoint && settings.IsRigid())
            return std::make_unique<PreRoutingRigidFromFlexAction>(context);
        // A flexible owner in the pipe domain ends here, for instance: it gets the nil action and
        // the flexible setting stays as it was.
        return std::make_unique<PreRoutingNil>(context);
    }

    // The settings belong to the context, so this change outlasts the call.
    settings.SetFlexible(false);
    if (Ledra::Is<RigidSegment>(owner)) return std::make_unique<PreRoutingRigidFromRigidAction>(context);
    return std::make_unique<PreRoutingForRigidsAction>(context);
}

}  // namespace

std::unique_ptr<PreRoutingAction> CreatePreRoutingAction(PlacementContext& context,
                                                         const Topology::PortRef& port)
{
    std::unique_ptr<PreRoutingAction> action = ChoosePreRoutingAction(context, port);
    action->SetStartPort(port);
    return action;
}

std::unique_ptr<PostRoutingAction> CreatePostRoutingAction(TouchedObjects& touchedObjects,
                                                           const Topology::ConstPortRef& target)
{
    const CurrentRoutingData& settings = CurrentRoutingData::Instance();
    if (settings.GetDomain() == Topology::Domain::Duct && settings.IsFlexible())
        return std::make_unique<PostRoutingFlexAction>(touchedObjects);

    // A flexible duct route has already returned, even one that ends on a flexible segment. From
    // here on the target must not be null.
    const ObjectModel::ConstMEPObjectRef owner = target->GetOwner();
    if (IsFlexibleSegmentRef(owner)) return std::make_unique<PostRoutingRigidToFlexAction>(touchedObjects);
    if (Ledra::Is<RigidSegment>(owner)) return std::make_unique<PostRoutingForRigidsAction>(touchedObjects);
    return std::make_unique<PostRoutingToFittingAction>(touchedObjects);
}

}  // namespace Routing
