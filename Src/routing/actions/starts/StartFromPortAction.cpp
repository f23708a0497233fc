/*
 * Lets the user lead the first leg of a route out of the open port of `chain`, asking again until
 * the leg is done or given up. A click becomes either a join with a port at that point or a bend
 * and a straight on the chain. Meanwhile the object observes the routing settings: a new size
 * renews the transition at the end of the chain and cancels the running input, so that the loop in
 * `Run` goes on from the new port.
 */
#include "routing/actions/starts/StartFromPortAction.h"

#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/segments/RigidSegment.h"
#include "routing/actions/RoutePieces.h"
#include "routing/actions/starts/OneStepStarts.h"
#include "routing/assembly/RouteGeometry.h"
#include "routing/run/PlacementContext.h"
#include "routing/run/PreRoutingChain.h"
#include "ui/common/TrackerItemSet.h"
#include "utility/input/HostInputPlane.h"
#include "utility/input/UserInteractor.h"
#include "utility/ports/PortSettingsAdopter.h"

namespace Routing {

using Kelvra::BasicPoint;
using Topology::PortRef;
using Field = CurrentRoutingDataFields;

namespace {

/// Puts the host's input into routing mode, without its own direction lines, and fixes the alignment.
class PortInputMode {
public:
    explicit PortInputMode(CurrentRoutingData& settings) : routingData(settings)
    {
        HostApi::GetInputService()->SetMode(InputMode::Routing);
        HostApi::Services().SetDirectionLines({});
        routingData.SetAlignmentEnabled(false);
    }
    PortInputMode(const PortInputMode&) = delete;
    PortInputMode& operator=(const PortInputMode&) = delete;
    ~PortInputMode()
    {
        routingData.SetAlignmentEnabled(true);
        HostApi::Services().SetDirectionLines(savedLines);
        HostApi::GetInputService()->SetMode(InputMode::None);
    }

private:
    CurrentRoutingData& routingData;
    // Member initializers run before the constructor's body, so this reads the lines before they
    // are cleared.
    DirectionLines savedLines = HostApi::Services().GetDirectionLines();
};

}  // namespace

StartFromPortAction::RunningInput::RunningInput(StartFromPortAction& owner,
                                                Utility::UserInteractor& interactor, StartKind kind)
    : action(owner)
{
    // `CancelInput` reaches the interactor through this pointer, which is null outside an input,
    // so a settings change then cancels nothing.
    action.runningInput = &interactor;
    action.routingData.SetStartKind(kind);
    action.routingData.SetLastSegmentDirection(action.chain.GetOpenPort()->GetDirection());
}

StartFromPortAction::RunningInput::~RunningInput()
{
    action.runningInput = nullptr;
    action.routingData.SetStartKind(StartKind::None);
    action.routingData.SetLastSegmentDirection({});
}

StartFromPortAction::StartFromPortAction(PlacementContext& runContext, PreRoutingChain& startChain)
    : context(runContext),
      routingData(runContext.routingData),
      chain(startChain),
      subtypeTable(Utility::GetDomainSubtypeTable(routingData.GetDomain())),
      standardBends(GetStandardBends(routingData)),
      angleGuides(routingData)
{
    routingData.Attach(this);
}

StartFromPortAction::~StartFromPortAction()
{
    routingData.Detach(this);
}

bool StartFromPortAction::Run()
{
    AdaptToRoutingSize();
    const PortInputMode inputMode(routingData);

    // `Repeat` covers a piece added, a step back and a click that led nowhere; each pass asks the
    // chain for its open port again.
    Outcome result = Outcome::Repeat;
    while (result == Outcome::Repeat) result = LeaveOpenPort();
    return result == Outcome::Done;
}

StartFromPortAction::Outcome StartFromPortAction::LeaveOpenPort()
{
    const PortRef port = chain.GetOpenPort();
    ShowGuides();
    const bool holdsPlane = Utility::SetHostInputPlane(port->GetPosition(), Kelvra::UnitZ);
    const Outcome result =
        Kelvra::IsZeroWithin(port->GetDirection().z) ? LeaveLevelPort() : LeaveVerticalPort();
    if (holdsPlane) Utility::ClearHostInputPlane();
    return result;
}

void StartFromPortAction::Update(const CurrentRoutingData& /*settings*/, const RoutingFieldMask& changed)
{
    if (changed.Test(Field::Shape) || changed.Test(Field::Width) || changed.Test(Field::Height)) {
        // The transition is renewed first, as the guides are drawn at the open port, which it may
        // move. Cancelling comes last: `LeaveLevelPort` answers `SectionChanged` with `Repeat`,
        // and the next pass starts from the new port and bends.
        AdaptToRoutingSize();
        standardBends = GetStandardBends(routingData);
        ShowGuides();
        CancelInput(InputResult::SectionChanged);
    }
    if (changed.Test(Field::Elevation)) ShowGuides();
    if (changed.Test(Field::RequestedConstructionMethod) &&
        routingData.GetRequestedConstructionMethod() == ConstructionMethod::VerticalRise) {
        routingData.RequestInputInterrupt();
        routingData.RequestMethodRefresh();
    }
    // `LeaveLevelPort` has no case for this code or the next, so both end the interaction there
    // with `Abort`.
    if (changed.Test(Field::InputInterrupt)) CancelInput(InputResult::Interrupted);
    if (changed.Test(Field::FinishRouting)) CancelInput(InputResult::Finished);
}

void StartFromPortAction::CancelInput(InputResult code)
{
    if (runningInput != nullptr) runningInput->CancelInput(code);
}

void StartFromPortAction::ShowGuides()
{
    const PortRef port = chain.GetOpenPort();
    angleGuides.ShowAtPort(port->GetPosition(), port->GetDirection());
}

/// The chain ends in a transition exactly when what lies before that is not of the routing size.
void StartFromPortAction::AdaptToRoutingSize()
{
    // The old transition goes first, so that the size compared is that of the piece before it. At
    // a port of 400 by 200, a route of 300 by 200 gets a transition, and going back to 400 by 200
    // removes it without adding another.
    if (ObjectModel::IsTransitionRef(chain.GetLastCreated())) chain.RemoveLast();
    if (GetLevelSection(chain.GetOpenPort()).GetSize() != routingData.GetSection().GetSize()) AddTransition();
}

void StartFromPortAction::AddTransition()
{
    const PortRef port = chain.GetOpenPort();
    const Utility::SectionFrame section = GetLevelSection(port);
    const TransitionRef transition = Utility::CreateDefaultTransition(subtypeTable);
    if (!transition) return;
    SetUpTransition(transition, routingData, {port->GetPosition(), section.axis, section.widthVector},
                    section.GetSize(), routingData.GetSection().GetSize());
    chain.Append(transition);
}

void StartFromPortAction::AddStraight(Utility::RigidSegmentParams params, double length)
{
    params.straightLength = length;

    const Utility::RigidSegmentRef straight = Utility::CreateDefaultRigidSegment(subtypeTable);
    if (!straight) return;
    params.ApplyToObject(straight);
    params.UpdateObjectWithReferenceZ(straight, /*updateSymbol=*/false);
    chain.Append(straight);
}

/// The connection settings stay as they are.
void StartFromPortAction::AdoptOpenPort()
{
    using Adopter = Utility::PortSettingsAdopter;
    Adopter adopter;
    adopter.DisableSteps(Adopter::ConnectionTypeStep | Adopter::ConnectorHeightStep |
                         Adopter::ConnectorDiameterStep | Adopter::SectionSizeStep);
    adopter.AdoptFrom(chain.GetOpenPort());
    // The size comes last, for announcing it renews a transition at the end of the chain, and so the port.
    routingData.SetSectionSize(GetLevelSection(chain.GetOpenPort()).GetSize());
    // Asks for the open port again, since setting the size may just have replaced the one read
    // above.
    routingData.SetElevation(chain.GetOpenPort()->GetPosition().z);
}

StartFromPortAction::Outcome StartFromPortAction::StepBack()
{
    if (chain.IsEmpty()) return Outcome::Abort;
    chain.RemoveLast();
    // A port without a size is left only through the transition made for it, so that one cannot be undone.
    if (GetLevelSection(chain.GetOpenPort()).GetSize().IsEmpty()) return Outcome::Abort;
    // Taking over the port's size keeps a removed transition from coming back. After a step back
    // from 300 by 200 to a port of 400 by 200, the routing size becomes 400 by 200 and
    // `AdaptToRoutingSize` finds nothing to bridge.
    AdoptOpenPort();
    return Outcome::Repeat;
}

StartFromPortAction::Outcome StartFromPortAction::LeaveLevelPort()
{
    BasicPoint point;
    switch (AskForFirstLeg(point)) {
    case InputResult::Accepted: return GoToPoint(point);
    case InputResult::StepBack: return StepBack();
    case InputResult::SectionChanged: return Outcome::Repeat;
    default: return Outcome::Abort;
    }
}

InputResult StartFromPortAction::AskForFirstLeg(BasicPoint& point)
{
    const PortRef port = chain.GetOpenPort();
    BasicPoint start = port->GetPosition();

    UI::TrackerItemSet trackerItems;
    trackerItems.AddItem(Utility::HXItemWrapper<Utility::DeliverDistanceItem>::Create());
    trackerItems.AddItem(Utility::HXItemWrapper<Utility::DeliverAngleItem>::Create());
    Drawer drawer(routingData, chain, standardBends);
    LocalCorrectionFilter filter(routingData);
    Utility::UserInteractor interactor(drawer, &trackerItems.CreateTracker(start, port->GetDirection()),
                                       &filter);

    // Declared after the interactor, so it is destroyed first and clears `runningInput` while the
    // interactor still exists.
    const RunningInput running(*this, interactor, StartKind::LevelPort);
    point = start;
    return interactor.GetLine(start, point, {});
}

StartFromPortAction::Outcome StartFromPortAction::GoToPoint(const BasicPoint& point)
{
    const PortRef port = chain.GetOpenPort();
    if (point.IsEqual(port->GetPosition())) return Outcome::Repeat;

    // The chain's own start port is still free, but no target.
    const auto takesClick = [&](OneStepBase& oneStep) {
        return oneStep.Prepare(point) && oneStep.GetResultPort() != chain.GetStartPort();
    };
    OneStepPreRoutingOnRigidSegment toSegment(port, subtypeTable, context.touchedObjects);
    if (takesClick(toSegment)) {
        const Outcome result = JoinInOneStep(toSegment);
        // Taken over before `toSegment` goes out of scope, since the queue is its member.
        queuedActions = toSegment.TakeQueuedActions();
        return result;
    }
    OneStepPreRoutingOnConnector toConnector(port, subtypeTable);
    return takesClick(toConnector) ? JoinInOneStep(toConnector) : StepFromPort(point);
}

StartFromPortAction::Outcome StartFromPortAction::JoinInOneStep(OneStepBase& oneStep)
{
    // On failure the chain stays as it was and `oneStep` deletes what it still holds; on success
    // the pieces pass to the chain.
    if (!oneStep.Perform()) return Outcome::Abort;
    chain.AppendRun(Utility::CollectChainOwners(oneStep.TakeCreatedChain()));
    endPort = oneStep.GetResultPort();
    return Outcome::Done;
}

/// A point off the standard angles gets a bend alone, and the user is asked again at its outlet.
StartFromPortAction::Outcome StartFromPortAction::StepFromPort(const BasicPoint& point)
{
    const PortRef port = chain.GetOpenPort();
    const std::optional<BendMatch> match = BendMatch::Match(standardBends, port, point);
    // A match gives the angle of a standard bend; otherwise the bend takes the exact angle between
    // the port's direction and the point. An angle of zero needs no bend, and a straight then
    // starts at the port itself.
    const double angle =
        match ? match->bend.angle : port->GetDirection().AngleTo(point - port->GetPosition());
    if (!Kelvra::IsZeroWithin(angle) && !AddBendToward(point, angle)) return Outcome::Repeat;
    if (!match) return Outcome::Repeat;

    const PortRef outlet = chain.GetOpenPort();
    // The straight runs from the bend's outlet, not from the corner. With the point 1000 from the
    // corner and the outlet 300 from it, the straight is 700 long; with the point at 300 the
    // length is 0, the bend stays alone and the user is asked again at its outlet.
    const double length = match->corner.DistanceTo(point) - match->corner.DistanceTo(outlet->GetPosition());
    if (!Kelvra::IsPositiveWithin(length)) return Outcome::Repeat;
    AddStraight(MakeSegmentParamsForPort(routingData, outlet), length);
    return Outcome::Done;
}

/// False when the bend would be tilted, or would reach further than the point.
bool StartFromPortAction::AddBendToward(const BasicPoint& point, double angle)
{
    const PortRef port = chain.GetOpenPort();
    const BasicPoint position = port->GetPosition();
    const Utility::SectionFrame section = GetLevelSection(port);
    // A point straight behind the port leaves the plane of the turn undefined, so it is turned
    // down before `turn` is computed.
    if (Kelvra::IsEqualWithin(angle, Kelvra::Pi)) return false;

    const Kelvra::Vector3 turn = GetDirectionInPlane(position, section.axis, point);
    const BendRef bend = CreateBend(routingData, subtypeTable, {position, section.axis, turn},
                                    GetBendSize(section, turn), angle);
    if (!bend) return false;
    // Measured in a direct line from the port to the outlet. A right-angled bend of radius 300
    // ends 300 ahead and 300 aside, about 424 away, so a point 400 away is refused and one 500
    // away is near enough to neither limit to be.
    const double reach = position.DistanceTo(bend->GetPort(1)->GetPosition());
    if (!bend->HasNoVerticalProfiledPort() || Kelvra::IsLessWithin(position.DistanceTo(point), reach)) {
        // The bend is not in the chain yet, so it would stay behind as a stray element if it were
        // not deleted here.
        ObjectModel::MEPObject::DeleteElement(bend);
        return false;
    }
    chain.Append(bend);
    return true;
}

}  // namespace Routing
