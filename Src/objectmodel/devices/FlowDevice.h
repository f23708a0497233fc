#pragma once

#include "objectmodel/MEPObject.h"

namespace ObjectModel {

/// An element that is neither a piece of run nor a fitting. No run passes straight through it.
class FlowDevice : public Persistent<FlowDevice, MEPObject> {
public:
    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;
};

/// A piece of equipment with any number of ports. Networks end at it, and it is never moved onto a port.
class FlowEquipment : public Persistent<FlowEquipment, FlowDevice> {
public:
    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
};

}  // namespace ObjectModel
