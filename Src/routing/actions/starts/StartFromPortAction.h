#pragma once

#include "host/services/InputService.h"
#include "routing/CurrentRoutingDataFields.h"
#include "routing/actions/starts/FirstLeg.h"
#include "routing/feedback/BendAngleGuides.h"
#include "utility/edits/QueuedActions.h"

#include <utility>
#include <vector>

namespace Utility {
class RigidSegmentParams;
class UserInteractor;
struct RouteSubtypeTable;
}  // namespace Utility

namespace Routing {

class OneStepBase;
struct PlacementContext;
struct VerticalTurnCandidates;
enum class StartKind : std::int32_t;

/// Lets the user lead a route out of a port: along a first leg from a level port, through a quarter turn or a
/// rise from any other. A transition makes up for a routing size that is not the port's. Whatever is made
/// goes into the chain at once.
class StartFromPortAction : public RoutingDataObserver {
public:
    StartFromPortAction(PlacementContext& runContext, PreRoutingChain& startChain);
    StartFromPortAction(const StartFromPortAction&) = delete;
    StartFromPortAction& operator=(const StartFromPortAction&) = delete;
    ~StartFromPortAction() override;

    /// False when the routing tool is to end.
    bool Run();

    // What a click on another port leaves to do, once it has completed the route in one step
    Utility::ActionQueue TakeQueue() { return std::exchange(queuedActions, {}); }
    const Topology::PortRef& GetEndPort() const { return endPort; }

    void Update(const CurrentRoutingData& settings, const RoutingFieldMask& changed) override;

private:
    enum class Outcome {
        Done = 0,
        Abort = -1,
        Repeat = -3,  ///< ask again, at the open port as it is now
    };

    /// For as long as it lives, the settings say which input runs, and a change of them can cancel it.
    class RunningInput {
    public:
        RunningInput(StartFromPortAction& owner, Utility::UserInteractor& interactor, StartKind kind);
        RunningInput(const RunningInput&) = delete;
        RunningInput& operator=(const RunningInput&) = delete;
        ~RunningInput();

    private:
        StartFromPortAction& action;
    };

    Outcome LeaveOpenPort();
    Outcome StepBack();
    void AdaptToRoutingSize();
    void AddTransition();
    void AddStraight(Utility::RigidSegmentParams params, double length);
    void AdoptOpenPort();
    void ShowGuides();
    void CancelInput(InputResult code);

    Outcome LeaveLevelPort();
    InputResult AskForFirstLeg(Kelvra::BasicPoint& point);
    Outcome GoToPoint(const Kelvra::BasicPoint& point);
    Outcome JoinInOneStep(OneStepBase& oneStep);
    Outcome StepFromPort(const Kelvra::BasicPoint& point);
    bool AddBendToward(const Kelvra::BasicPoint& point, double angle);

    Outcome LeaveVerticalPort();
    InputResult AskForTurn(const std::vector<double>& rolls, std::size_t& index);
    Outcome RiseFromPort(const VerticalTurnCandidates& turns);
    void MakeVerticalStraight(double length);

    PlacementContext& context;
    CurrentRoutingData& routingData;
    PreRoutingChain& chain;
    const Utility::RouteSubtypeTable& subtypeTable;
    std::vector<StandardBend> standardBends;
    BendAngleGuides angleGuides;
    Utility::UserInteractor* runningInput = nullptr;
    Utility::ActionQueue queuedActions;
    Topology::PortRef endPort;
};

}  // namespace Routing
