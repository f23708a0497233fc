#pragma once

namespace UI {
class StatusBarPrompt;
}

namespace Utility {
class LevelControl;
class UserInteractor;
}  // namespace Utility

namespace Routing {

class Dispatcher;
class InputCS;
class RouteEndAngleGuides;
class RouteSegments;
class RoutingPlaneGrid;
class RoutingTracker;
struct InputPlanePair;
struct PlacementContext;

/// How the dispatcher, the filters and the tracker of one input loop find each other. It owns nothing.
/// All pointers are set before the filters and the tracker are made, except where noted.
struct RoutingLoopContext {
    Utility::UserInteractor* interactor = nullptr;  ///< set just before the tracker is opened
    PlacementContext* placement = nullptr;
    RouteEndAngleGuides* angleGuides = nullptr;
    UI::StatusBarPrompt* prompt = nullptr;
    RoutingTracker* tracker = nullptr;
    Dispatcher* dispatcher = nullptr;
    RouteSegments* segments = nullptr;
    InputPlanePair* planes = nullptr;
    Utility::LevelControl* levelControl = nullptr;
    InputCS* inputCS = nullptr;
    RoutingPlaneGrid* grid = nullptr;
};

}  // namespace Routing
