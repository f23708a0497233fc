#include "routing/assembly/RoutePathAssembler.h"

#include "geometry/Tolerance.h"
#include "geometry/Transformation.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/parameters/DomainSpecific.h"
#include "routing/CurrentRoutingData.h"
#include "routing/assembly/ExtrudeOnPath.h"
#include "routing/assembly/RouteGeometry.h"
#include "routing/assembly/SectionParams.h"
#include "routing/path/RouteSegments.h"
#include "topology/Port.h"
#include "utility/ports/PortOperations.h"
#include "utility/sets/MemberOperations.h"

#include <cmath>
#include <utility>

namespace Routing {

using Kelvra::BasicLine;
using Kelvra::BasicPoint;
using Utility::MEPObjectRef;
using Kind = RouteStruct::Kind;

namespace {

RouteStruct MakeSegmentEntry(const Segment& segment)
{
    const SectionDescriptor& section = segment.GetSection();
    return {Kind::Straight,
            section,
            section.GetSize(),
            section.GetSize(),
            &segment.GetClickedFrame(),
            &segment.GetClickedFrame(),
            nullptr};
}

/// On the end of `previous`, or on the start of `next`.
RouteStruct MakeTransitionEntry(const Segment& previous, const Segment& next, TransitionRule rule)
{
    const bool before = rule == TransitionRule::BeforeBend;
    return {Kind::Transition,
            next.GetSection(),
            previous.GetSection().GetSize(),
            next.GetSection().GetSize(),
            before ? &previous.GetClickedFrame() : &next.GetStartJointFrame(),
            before ? &previous.GetEndJointFrame() : &next.GetClickedFrame(),
            nullptr};
}

RouteStruct MakeBendEntry(const SectionDescriptor& settings, const Topology::PortSize& size)
{
    return {Kind::Bend, settings, size, size, nullptr, nullptr, nullptr};
}

/// Between legs that are level within the tolerance a bend that turns mostly in plan turns in plan: their
/// hair of rise or fall would tilt a bend that turns by little further than a section may lean. A bend over a
/// hair of crest or sag keeps its upright turn, which has nothing in plan.
bool TurnsInPlan(const BasicLine& incoming, const BasicLine& outgoing, const Kelvra::Vector3& turn)
{
    return Kelvra::IsZeroWithin(incoming.GetDirection().z) &&
           Kelvra::IsZeroWithin(outgoing.GetDirection().z) && turn.GetPlanLength() > std::abs(turn.z);
}

/// Whether the port lies on the line and faces along it, as the end of a straight laid on it would meet it.
bool FacesAlong(const Topology::Port& port, const BasicLine& line)
{
    return line.Contains(port.GetPosition()) && (port.GetDirection() - line.GetDirection()).IsZero();
}

bool IsMissingFitting(const RouteStruct& entry)
{
    return entry.kind != Kind::Straight && !entry.element;
}

}  // namespace

RoutePathAssembler::RoutePathAssembler(const CurrentRoutingData& routingData, const RouteSegments& path)
    : routingData(routingData), path(path)
{
}

RoutePathAssembler::~RoutePathAssembler()
{
    for (const MEPObjectRef& element : elements.GetItems()) Utility::DeleteMEPElement(element);
}

void RoutePathAssembler::SegmentAdded()
{
    const Segment& added = *path.LastSegment();
    entries.SetBookmark();
    if (entries.IsEmpty()) {
        entries.Append(MakeSegmentEntry(path.GetStartSegment() ? *path.GetStartSegment() : added));
        return;
    }

    const std::size_t closed = entries.GetCount() - 1;
    BuildJoint(*path.SecondLastSegment(), added);
    const std::size_t open = entries.GetCount();
    entries.Append(MakeSegmentEntry(added));

    CreateFittings(closed + 1, open);
    elements.SetBookmark();
    for (std::size_t index = closed; index < open; ++index) AppendElementsOf(index);
}

void RoutePathAssembler::SegmentRemoved()
{
    entries.PopToBookmark();
    if (path.HasSegments()) DeleteToBookmark();
}

void RoutePathAssembler::Assemble()
{
    assembled = true;
    if (entries.IsEmpty()) return;
    elements.SetBookmark();
    AppendElementsOf(entries.GetCount() - 1);
}

void RoutePathAssembler::Reopen()
{
    if (std::exchange(assembled, false)) DeleteToBookmark();
}

Utility::MepPortPair RoutePathAssembler::GetEndPorts()
{
    return Utility::GetRunEndPorts(elements.GetItems());
}

void RoutePathAssembler::BuildJoint(const Segment& previous, const Segment& next)
{
    // A turn by a hair that the test of parallel lines lets pass is still a turn to the rules, which have
    // left room for a bend there: a transition laid along the first leg would not face the straight beyond.
    const BasicLine before = previous.GetClickedFrame().GetAxis();
    const BasicLine after = next.GetClickedFrame().GetAxis();
    if (before.IsParallel(after) && Kelvra::IsZeroWithin(before.AngleTo(after))) {
        entries.Append(MakeTransitionEntry(previous, next, TransitionRule::BeforeBend));
        return;
    }
    if (!NeedsTransitionAtBend(previous, next)) {
        entries.Append(MakeBendEntry(next.GetSection(), entries.GetLast().outletSize));
        return;
    }

    const TransitionRule rule = next.GetSection().transitionRule;
    RouteStruct transition = MakeTransitionEntry(previous, next, rule);
    Topology::PortSize& sizeAtBend =
        rule == TransitionRule::BeforeBend ? transition.outletSize : transition.inletSize;
    if (IsRiserLeftSideways(previous, next)) std::swap(sizeAtBend.width, sizeAtBend.height);

    if (rule == TransitionRule::BeforeBend) entries.Append(transition);
    entries.Append(MakeBendEntry(next.GetSection(), entries.GetLast().outletSize));
    if (rule == TransitionRule::AfterBend) entries.Append(transition);
}

void RoutePathAssembler::CreateFittings(std::size_t first, std::size_t end)
{
    // The bend comes first, because a transition beside it is placed against its port.
    for (std::size_t index = first; index < end; ++index) {
        if (entries[index].kind == Kind::Bend) entries[index].element = CreateBend(index);
    }
    for (std::size_t index = first; index < end; ++index) {
        if (entries[index].kind == Kind::Transition) entries[index].element = CreateTransition(index);
    }
}

MEPObjectRef RoutePathAssembler::CreateBend(std::size_t index) const
{
    const SectionBox& incomingFrame = *entries[index - 1].endFrame;
    const BasicLine incoming = incomingFrame.GetAxis();
    const BasicLine outgoing = entries[index + 1].startFrame->GetAxis();
    const BasicPoint corner = incoming.Intersect(outgoing).value_or(incoming.GetEnd());

    const auto createTurningTo = [&](const Kelvra::Vector3& turn) {
        Utility::BendParams params = MakeBendParams(routingData, entries[index].settings);
        params.direction = incoming.GetDirection();
        params.widthDirection = turn;
        params.bendAngle = incoming.AngleTo(outgoing);
        params.section = entries[index].inletSize;
        // A bend's width is the dimension in the plane of its turn.
        const Kelvra::Vector3 halfWidth = incomingFrame.GetEnd(Anchor::Right) - incomingFrame.GetEnd();
        if (halfWidth.IsPerpendicular(params.widthDirection))
            std::swap(params.section.width, params.section.height);
        const auto bend = CreateBendAtCorner(routingData.GetDomain(), params, corner);
        if (bend) KeepAlongHairTurnedLegs(*bend, incoming, outgoing, corner);
        return bend;
    };

    // The bend turns towards the leg beyond from where the centre lines cross: off the centre that may lie
    // beyond the end of the leg before it, and seen from that end a short leg turned back lies skew.
    const Kelvra::Vector3 turn =
        GetDirectionInPlane(corner, incoming.GetDirection(), corner + outgoing.GetDirection());
    if (TurnsInPlan(incoming, outgoing, turn)) {
        const MEPObjectRef bend = createTurningTo(turn.InPlan().Normalized().SnapToAxis());
        // The long legs of a bend that turns nearly back carry that hair beyond the tolerance: the far end
        // would leave the line of the leg beyond, which the straights there could not reach, or turn from
        // its direction by more than a joint may, so that they would not face it.
        if (!bend || FacesAlong(*bend->GetPort(1), outgoing)) return bend;
        Utility::DeleteMEPElement(bend);
    }
    return createTurningTo(turn);
}

MEPObjectRef RoutePathAssembler::CreateTransition(std::size_t index) const
{
    const auto transition =
        Utility::CreateDefaultTransition(Utility::GetDomainSubtypeTable(routingData.GetDomain()));
    if (!transition) return nullptr;

    const RouteStruct& entry = entries[index];
    Utility::TransitionParams params = MakeTransitionParams(routingData, entry.inletSize, entry.settings);
    params.secondSection = entry.outletSize;
    params.direction = entry.startFrame->GetAxis().GetDirection();
    params.widthDirection = entry.startFrame->GetWidthDirection();
    params.location = FindTransitionStart(index, transition->GetStraightLength());

    const auto inlet =
        Kelvra::Transformation::FromAxes(entry.startFrame->GetEnd(), params.direction, params.widthDirection);
    const BasicPoint outlet = inlet.ToLocal(entry.endFrame->GetEnd());
    params.offsetY = outlet.y;
    params.offsetZ = outlet.z;

    params.ApplyToObject(transition);
    params.UpdateObject(transition);
    return transition;
}

BasicPoint RoutePathAssembler::FindTransitionStart(std::size_t index, double length) const
{
    const BasicLine axis = entries[index].startFrame->GetAxis();
    if (const MEPObjectRef& bendAfter = entries[index + 1].element)
        return axis.ProjectPoint(bendAfter->GetPort(0)->GetPosition()) - axis.GetDirection() * length;
    if (const MEPObjectRef& bendBefore = entries[index - 1].element)
        return axis.ProjectPoint(bendBefore->GetPort(1)->GetPosition());
    return axis.ProjectPoint(entries[index].endFrame->GetEnd());
}

std::vector<MEPObjectRef> RoutePathAssembler::CreateSegmentElements(std::size_t index) const
{
    const SectionBox& frame = *entries[index].startFrame;
    const MEPObjectRef before = index > 0 ? entries[index - 1].element : nullptr;
    const MEPObjectRef after = index + 1 < entries.GetCount() ? entries[index + 1].element : nullptr;

    Utility::RigidSegmentParams params = MakeStraightParams(routingData, entries[index].settings);
    params.direction = frame.GetAxis().GetDirection();
    params.widthDirection = frame.GetWidthDirection();
    return ExtrudeOnPath(before ? before->GetPort(1)->GetPosition() : frame.GetStart(),
                         after ? after->GetPort(0)->GetPosition() : frame.GetEnd(), params);
}

/// The route ends where a fitting could not be made: what lies beyond could not join the run, and would
/// belong to no project element.
void RoutePathAssembler::AppendElementsOf(std::size_t index)
{
    const RouteStruct& entry = entries[index];
    for (std::size_t before = 0; before <= index; ++before) {
        if (IsMissingFitting(entries[before])) return;
    }
    const std::vector<MEPObjectRef> added =
        entry.kind == Kind::Straight ? CreateSegmentElements(index) : std::vector{entry.element};
    if (added.empty()) return;

    if (!elements.IsEmpty()) Utility::ConnectPorts(elements.GetLast()->GetPort(1), added.front()->GetPort(0));
    for (const MEPObjectRef& element : added) elements.Append(element);
}

void RoutePathAssembler::DeleteToBookmark()
{
    const std::vector<MEPObjectRef> popped = elements.PopToBookmark();
    if (!elements.IsEmpty() && elements.GetLast()) {
        const Topology::PortRef end = elements.GetLast()->GetPort(1);
        if (end->IsConnected()) Utility::DisconnectPort(end);
    }
    for (const MEPObjectRef& element : popped) Utility::DeleteMEPElement(element);
}

}  // namespace Routing
