#include "routing/assembly/SectionParams.h"

#include "objectmodel/fittings/Bend.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/CurrentRoutingData.h"
#include "topology/Port.h"

namespace Routing {

using namespace ObjectModel;

namespace {

template <class Params>
Params MakeCommonParams(const CurrentRoutingData& routing, const SectionDescriptor& section)
{
    Params params = Params::Create(routing.GetDomain());
    params.direction = Kelvra::UnitX;
    params.widthDirection = Kelvra::UnitY;
    params.layerIndex = section.layerIndex;
    params.systemIndex = section.mepSystemIndex;
    params.insulationShown = section.insulation;
    params.insulationThickness = section.insulationThickness;
    params.SetConnectionSettings(routing);
    return params;
}

}  // namespace

Utility::RigidSegmentParams MakeStraightParams(const CurrentRoutingData& routing,
                                               const SectionDescriptor& section)
{
    auto params = MakeCommonParams<Utility::RigidSegmentParams>(routing, section);
    params.section = section.GetSize();
    params.straightLength = 1.0;
    return params;
}

Utility::BendParams MakeBendParams(const CurrentRoutingData& routing, const SectionDescriptor& section)
{
    auto params = MakeCommonParams<Utility::BendParams>(routing, section);
    params.section = section.GetSize();
    params.bendType = section.bendType;
    params.bendAngle = Kelvra::HalfPi;
    return params;
}

Utility::TransitionParams MakeTransitionParams(const CurrentRoutingData& routing,
                                               const Topology::PortSize& from, const SectionDescriptor& to)
{
    auto params = MakeCommonParams<Utility::TransitionParams>(routing, to);
    params.firstSection = from;
    params.secondSection = to.GetSize();
    return params;
}

Ledra::Ref<RigidSegment> CreateStraight(Topology::Domain domain, const Utility::RigidSegmentParams& params)
{
    const Ledra::Ref<RigidSegment> straight =
        Utility::CreateDefaultRigidSegment(Utility::GetDomainSubtypeTable(domain));
    if (!straight) return nullptr;
    params.ApplyToObject(straight);
    params.UpdateObjectWithReferenceZ(straight, /*updateSymbol=*/false);
    return straight;
}

Ledra::Ref<Bend> CreateBendAtCorner(Topology::Domain domain, const Utility::BendParams& params,
                                    const Kelvra::BasicPoint& corner)
{
    const Ledra::Ref<Bend> bend = Utility::CreateDefaultBend(Utility::GetDomainSubtypeTable(domain));
    if (!bend) return nullptr;
    params.ApplyToObject(bend, /*resetOrientation=*/true);
    // Each axis is snapped on its own. A turn snapped upright from a leg that rises or falls by a hair past
    // the tolerance is no longer square to it: the bend's ports would be unsound, and its far end would lean
    // off the riser beyond. Such a bend takes its axes exactly, with the turn squared to the leg.
    const PositionAxes snapped = bend->GetPositionAxes();
    if (!snapped.first.IsPerpendicular(snapped.second)) {
        const Kelvra::Vector3& direction = params.direction;
        const Kelvra::Vector3 turn = params.widthDirection - direction * params.widthDirection.Dot(direction);
        bend->SetExactPositionAxes({direction, turn.Normalized()});
    }
    params.UpdateObject(bend);
    bend->SetLocation(corner - params.direction * bend->GetLegLength(0));
    return bend;
}

Ledra::Ref<FlexibleSegment> CreateFlexibleDuct(const CurrentRoutingData& routing)
{
    const MEPObjectRef object = MEPObject::CreateElement(Subtype::FlexibleDuct);
    const Ledra::Ref<FlexibleSegment> duct = FlexibleSegment::CastFrom(object);
    // One that its part leaves without one of its ends could not join the route.
    if (!duct || !duct->HasEndPorts()) {
        MEPObject::DeleteElement(object);
        return nullptr;
    }

    duct->UpdateConnectedConnectionData();
    duct->ResetOrientation();
    duct->SetPositionFrame({});
    duct->SetProgramFlag();
    duct->SetWidth(routing.GetWidth());
    for (const Topology::PortRef& end : duct->GetPorts()) end->SetConnectionType(routing.GetConnectionType());
    return duct;
}

}  // namespace Routing
