// How `StartFromPortAction` leaves a port that points up or down, straight or at a slope.

#include "geometry/Transformation.h"
#include "objectmodel/fittings/Bend.h"
#include "routing/CurrentRoutingData.h"
#include "routing/actions/OwnedRun.h"
#include "routing/actions/RoutePieces.h"
#include "routing/actions/starts/StartFromPortAction.h"
#include "routing/dialogs/VerticalRiseDlg.h"
#include "routing/run/PreRoutingChain.h"
#include "ui/common/TrackerItemSet.h"
#include "utility/input/DirectionSelector.h"
#include "utility/input/UserInteractor.h"
#include "utility/ports/ConnectionError.h"

#include <array>
#include <cmath>
#include <utility>

namespace Routing {

using Kelvra::SignWithTolerance;
using Kelvra::Vector3;
using Topology::PortRef;

/// The bends that turn the axis of a port into the level, and the one that turns it plumb.
struct VerticalTurnCandidates {
    struct Turn {
        double roll = 0.0;
        double angle = 0.0;
    };

    explicit VerticalTurnCandidates(const Topology::ConstPortRef& port);

    std::vector<Turn> level;
    Turn plumb;  ///< no turn at all for a port that is plumb already
};

VerticalTurnCandidates::VerticalTurnCandidates(const Topology::ConstPortRef& port)
{
    using Kelvra::Transformation;
    constexpr std::array Quarters{Kelvra::UnitY, Kelvra::UnitZ, -Kelvra::UnitY, -Kelvra::UnitZ};

    const auto [axis, widthDirection] = port->GetDirections();
    const int sense = SignWithTolerance(axis.z);
    const double baseRoll = port->GetRollAngle();
    const Transformation frame =
        Transformation::RotationX(baseRoll).Compose(Transformation::FromAxes({}, axis, widthDirection));

    plumb.angle = axis.AngleTo(Kelvra::UnitZ * sense);
    for (std::size_t quarter = 0; quarter < Quarters.size(); ++quarter) {
        const double roll = baseRoll + static_cast<double>(quarter) * Kelvra::HalfPi;
        const Vector3 side = frame.VectorToGlobal(Quarters[quarter]);
        if (SignWithTolerance(side.z) == sense) plumb.roll = roll;
        level.push_back({roll, axis.AngleTo(side.InPlan())});
    }
}

namespace {

/// Keeps the start chain in sight while the direction selector has the input.
class PreRoutingDrawer : public Kelvra::IObserver1<Utility::UserInteractor> {
public:
    explicit PreRoutingDrawer(const PreRoutingChain& startChain) : chain(startChain) {}

    void Update(const Utility::UserInteractor& /*interactor*/) override { chain.DrawAll(); }

private:
    const PreRoutingChain& chain;
};

/// Empty when the bend does not fit the port, or would be tilted.
OwnedRun FitBendToPort(const CurrentRoutingData& routingData, const Utility::RouteSubtypeTable& table,
                       const PortRef& port, const VerticalTurnCandidates::Turn& turn)
{
    const BendRef bend = CreateBendAtPort(routingData, table, port, turn.angle);
    if (!bend) return {};
    OwnedRun owned(bend);
    if (!bend->FitToPort(bend->GetPort(0), port, turn.roll) || !bend->HasNoVerticalProfiledPort()) return {};
    return owned;
}

}  // namespace

StartFromPortAction::Outcome StartFromPortAction::LeaveVerticalPort()
{
    const VerticalTurnCandidates turns(chain.GetOpenPort());
    std::vector<OwnedRun> bends;
    std::vector<double> rolls;
    for (const VerticalTurnCandidates::Turn& turn : turns.level) {
        OwnedRun bend = FitBendToPort(routingData, subtypeTable, chain.GetOpenPort(), turn);
        if (bend.IsEmpty()) continue;
        bends.push_back(std::move(bend));
        rolls.push_back(turn.roll);
    }

    std::size_t index = 0;
    switch (AskForTurn(rolls, index)) {
    case InputResult::Accepted:
        chain.Append(bends[index].Release().GetSecondOwner());
        AdoptOpenPort();
        return Outcome::Repeat;
    case InputResult::StepBack: return StepBack();
    case InputResult::Interrupted: return RiseFromPort(turns);
    case InputResult::SectionChanged: return Outcome::Repeat;
    default: return Outcome::Abort;
    }
}

/// With nothing to choose from, the input counts as cancelled. Off a sloped port each bend is picked on the
/// side to which it turns the route.
InputResult StartFromPortAction::AskForTurn(const std::vector<double>& rolls, std::size_t& index)
{
    const PortRef port = chain.GetOpenPort();
    Utility::DirectionSelector selector({.origin = port->GetConnectionPoint(),
                                         .axis = port->GetDirection(),
                                         .reference = port->GetWidthDirection(),
                                         .width = port->GetWidth(),
                                         .height = port->GetHeight(),
                                         .allowedAngles = rolls,
                                         .shift = true,
                                         .pickByLean = true});
    PreRoutingDrawer chainDrawer(chain);
    UI::TrackerItemSet trackerItems;
    Utility::UserInteractor interactor(
        selector, &trackerItems.CreateTracker(port->GetPosition(), port->GetDirection()));
    interactor.Attach(&chainDrawer);

    const RunningInput running(*this, interactor, StartKind::VerticalPort);
    return selector.PickWithInteractor(index, interactor).value_or(InputResult::Cancelled);
}

StartFromPortAction::Outcome StartFromPortAction::RiseFromPort(const VerticalTurnCandidates& turns)
{
    VerticalRiseDlg dialog;
    if (!dialog.Invoke()) return Outcome::Abort;

    const auto refuse = [] {
        Utility::ConnectionError(Utility::ConnectionMessage::VerticalRiseInconsistent).Show();
        return Outcome::Repeat;
    };
    const auto getRise = [&] { return dialog.GetElevation() - chain.GetOpenPort()->GetPosition().z; };
    const int sense = SignWithTolerance(chain.GetOpenPort()->GetDirection().z);
    if (SignWithTolerance(getRise()) != sense) return refuse();

    if (!Kelvra::IsZeroWithin(turns.plumb.angle)) {
        OwnedRun bend = FitBendToPort(routingData, subtypeTable, chain.GetOpenPort(), turns.plumb);
        if (bend.IsEmpty()) return refuse();
        chain.Append(bend.Release().GetSecondOwner());
    }
    const bool bendReachesElevation = SignWithTolerance(getRise()) != sense;
    if (!bendReachesElevation) MakeVerticalStraight(std::abs(getRise()));

    AdoptOpenPort();
    // The bend's outlet points up or down, and only a straight there gives the route a segment to go on
    // from: without one the user is asked again how to leave it.
    return bendReachesElevation ? Outcome::Repeat : Outcome::Done;
}

/// The same section as the port's, described a quarter turn further on.
void StartFromPortAction::MakeVerticalStraight(double length)
{
    Utility::RigidSegmentParams params = MakeSegmentParamsForPort(routingData, chain.GetOpenPort());
    params.widthDirection = params.widthDirection.Cross(params.direction);
    std::swap(params.section.width, params.section.height);
    AddStraight(params, length);
}

}  // namespace Routing
