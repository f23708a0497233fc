#pragma once

// Every class of the object family, for the registries.
#include "objectmodel/devices/FlowDevice.h"
#include "objectmodel/devices/FlowTerminal.h"
#include "objectmodel/devices/InlineFlowDevice.h"
#include "objectmodel/fittings/Bend.h"
#include "objectmodel/fittings/EndCap.h"
#include "objectmodel/fittings/Obstruction.h"
#include "objectmodel/fittings/Offset.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/fittings/Transition.h"
#include "objectmodel/junctions/CombinationWye.h"
#include "objectmodel/junctions/Cross.h"
#include "objectmodel/junctions/SanitaryTee.h"
#include "objectmodel/junctions/Tee.h"
#include "objectmodel/junctions/Wye.h"
#include "objectmodel/segments/FlexibleSegment.h"
#include "objectmodel/segments/RigidSegment.h"
