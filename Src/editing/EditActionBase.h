#pragma once

#include "geometry/BasicPoint.h"
#include "host/core/Errors.h"
#include "host/elements/NeigData.h"
#include "utility/References.h"

namespace Editing {

/// A command of the tacto palette. It is made for one pick, and runs its whole edit in one call.
class EditActionBase {
public:
    EditActionBase(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);
    EditActionBase(const EditActionBase&) = delete;
    EditActionBase& operator=(const EditActionBase&) = delete;
    virtual ~EditActionBase() = default;

    /// Whether the palette offers the action. It also prepares what `Execute` needs. With `wholeElement`
    /// the element itself was picked, not one of its hotspots or lines.
    virtual bool IsApplicable(bool wholeElement) = 0;

    /// ErrAborted when the input was not accepted or the edit is not possible, ErrCancelled when the user
    /// cancelled a dialog.
    virtual ErrorCode Execute() = 0;

protected:
    /// Null unless an MEP element was picked.
    ConstMEPObjectRef GetPickedObject() const;
    bool IsHotspotPicked() const;

    const NeigData pick;
    /// With its true elevation, also in the floor plan.
    Kelvra::BasicPoint clickPoint;
};

}  // namespace Editing
