#pragma once

#include "host/services/HostObservers.h"
#include "utility/sets/MEPObjectSet.h"

#include <cstdint>
#include <vector>

namespace Editing {

/// Gathers the MEP systems that the host changes, and updates their elements once, when the host has
/// finished.
class MEPSystemObserver final : public AttributeEventObserver {
public:
    static MEPSystemObserver& Instance();

    void OnAttributeEvent(BexelAttr::AttributeType type, const std::vector<std::int16_t>& indices) override;

    /// The coming update passes over this object.
    void MarkHandled(const ConstMEPObjectRef& object) { alreadyHandled.Add(object); }
    /// Keeps the marks from reaching a later update that has nothing to do with them.
    void ForgetHandledUnlessPending();
    /// Drops an update that has not run yet.
    void Reset();

private:
    void UpdateObjectsOfChangedSystems();

    std::vector<std::int16_t> changedSystems;  // an update is pending while there are any
    Utility::MEPObjectConstSet alreadyHandled;
};

}  // namespace Editing
