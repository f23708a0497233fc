#pragma once

#include <memory>
#include <optional>

#include "objectmodel/Refs.h"
#include "routing/feedback/BendAngleGuides.h"
#include "routing/feedback/RouteFeedback.h"
#include "routing/planes/InputCS.h"
#include "routing/planes/InputPlanePair.h"
#include "routing/planes/PlaneGrid.h"
#include "routing/run/Dispatcher.h"
#include "routing/run/RoutingLoopContext.h"
#include "routing/run/RoutingResult.h"
#include "routing/tracker/RoutingTracker.h"
#include "ui/common/StatusBarPrompt.h"
#include "utility/input/FilterStack.h"
#include "utility/input/UserInteractor.h"

namespace Routing {

class GeneralFilter;
class JunctionTarget;
class RoutingAction;

/// The dialogue in which the user enters the nodes of a route. It holds what is on screen meanwhile, and
/// grows and shortens the path of its routing action.
class InputLoop {
public:
    explicit InputLoop(RoutingAction& action);
    InputLoop(const InputLoop&) = delete;
    InputLoop& operator=(const InputLoop&) = delete;
    ~InputLoop();

    RoutingResult Run();

private:
    /// The loop's result, or nothing when it goes on.
    using Ending = std::optional<RoutingResult>;

    void AddTrackerItems();
    void BuildFilterStack();
    bool SetUpInputPlane();
    void BeginInteraction();
    void EndInteraction();

    Ending AskForNode(bool firstPass);
    void FollowAlignment(const Kelvra::BasicPoint& formerNode);
    Ending StepBack();
    /// Puts `cursor` straight above or below the current node. False when the user cancels.
    bool AskVerticalRise();
    Ending TakePoint();
    /// Offers a junction where the click lies on a segment. False when the click is to be ignored.
    bool AimAtJunction(JunctionTarget& junction);
    void AddLeg();
    Topology::PortRef FindTargetPort() const;

    /// Whether the rules of the domain would leave a node at the point where it is.
    bool FilterKeepsPoint(const Kelvra::BasicPoint& point, double tolerance) const;
    Kelvra::BasicPoint GetCurrentNode() const;
    void AnnounceRoutingState();

    RoutingAction& action;
    CurrentRoutingData& routingData;
    RouteSegments& path;
    Kelvra::BasicPoint node;    ///< where the next leg starts
    Kelvra::BasicPoint cursor;  ///< where it ends

    std::unique_ptr<IInterruptibleFeedback> feedback;
    RoutingPlaneGrid grid;
    InputCS inputCS;
    InputPlanePair planes;
    RouteEndAngleGuides angleGuides;
    UI::StatusBarPrompt prompt{UI::PromptMode::Routing};
    RoutingLoopContext context;
    Dispatcher dispatcher{context};
    RoutingTracker tracker{context};

    Utility::FilterList filters;
    Utility::FilterStackAdapter filterStack{filters};
    GeneralFilter* domainFilter = nullptr;
    std::unique_ptr<Utility::IDrawer> drawer;
    std::optional<Utility::UserInteractor> interactor;
};

}  // namespace Routing
