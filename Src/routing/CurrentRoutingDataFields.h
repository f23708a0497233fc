#pragma once

#include "geometry/events/FieldMask.h"
#include "geometry/events/TNotifier.h"

namespace Routing {

class CurrentRoutingData;

/// What an announcement of the routing settings can name.
enum class CurrentRoutingDataFields {
    Domain = 1,
    Shape = 2,
    Alignment = 3,
    ConstructionMethod = 4,
    RequestedConstructionMethod = 5,
    Width = 6,
    Height = 7,
    Insulation = 8,
    InsulationThickness = 9,
    BendType = 10,
    TransitionRule = 11,
    Elevation = 12,
    EnteredElevation = 13,  ///< the user has entered an elevation, changed or not
    Slope = 14,
    MEPSystemIndex = 15,
    LayerIndex = 16,
    Flexible = 17,
    DomainSelectable = 18,
    RectangularAllowed = 19,
    CircularAllowed = 20,
    OvalAllowed = 21,
    FlexibleAvailable = 22,
    AlignmentEnabled = 23,
    ElevationEditable = 24,
    WidthEditable = 25,
    HeightEditable = 26,
    WidthListEnabled = 27,
    HeightListEnabled = 28,
    TrackerFlag = 29,
    ElevationShown = 30,
    SlopeShown = 31,
    TrackerItemShown = 32,
    StartKind = 33,
    RoutingState = 34,
    InputInterrupt = 35,  ///< asks to interrupt the current point input
    FinishRouting = 36,   ///< asks to finish the route
    LoopElevation = 37,   ///< the point filters have set the elevation
    MethodRefresh = 38,   ///< asks to refresh the construction-method controls
    Count
};

using RoutingFieldMask = Kelvra::FieldMaskT<CurrentRoutingDataFields>;
using RoutingDataObserver = Kelvra::IObserver2<CurrentRoutingData, RoutingFieldMask>;

}  // namespace Routing
