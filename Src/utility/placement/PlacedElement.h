#pragma once

#include "geometry/BasicPoint.h"
#include "host/core/Errors.h"
#include "utility/References.h"

// Joins an element that the user is placing with a tool to what was clicked. The element itself stays loose
// and unchanged: on success a connected copy of it stands in the project. `ErrStopWalk` means that the user
// abandoned a choice, any other code that the element cannot be connected there.
namespace Utility {

ErrorCode ConnectPlacedElementToPort(const MEPObjectRef& element, const PortRef& ownPort,
                                     const PortRef& targetPort);

/// Sets the element into a rigid segment, and hands the cut pieces to the host.
ErrorCode ConnectPlacedElement(const Kelvra::BasicPoint& clickPoint, const RigidSegmentRef& segment,
                               const MEPObjectRef& element);
ErrorCode InsertPlacedElementIntoSegment(const Kelvra::BasicPoint& clickPoint, const MEPObjectRef& element,
                                         const RigidSegmentRef& segment, MEPObjectRef* inserted = nullptr);

/// Where the element's branch leaves its run once its port 0 sits at the target port.
Kelvra::BasicPoint GetBranchReferencePoint(const ConstMEPObjectRef& element, const ConstPortRef& targetPort);

}  // namespace Utility
