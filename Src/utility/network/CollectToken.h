#pragma once

#include "utility/network/ConstTokenBase.h"

namespace Editing {

/// Collects everything that is connected to the start object, in the order of the walk.
class CollectToken : public ConstTokenBase {
public:
    CollectToken(const ConstMEPObjectRef& startObject, bool stopAtEquipment);

    /// Equipment is then collected, but nothing behind it.
    bool StopsAtEquipment() const { return stopsAtEquipment; }
    const Utility::OrderedSet<ConstMEPObjectRef>& GetCollected() const { return GetVisited(); }

    ErrorCode Visit(const ConstMEPObjectRef& object) override;

private:
    bool stopsAtEquipment;
};

}  // namespace Editing
