#pragma once

#include "utility/runs/PlumbManagerConst.h"

namespace Editing {

/// Decides how far the chain on one side of an edited node reaches, and where its straight runs stop.
class IAxisFilter : public PlumbManagerConst::SegmentFilter {
public:
    /// Whether the object, entered through `port`, belongs to the chain.
    virtual bool Accepts(const ConstMEPObjectRef& object, const ConstPortRef& port) const = 0;
};

/// Accepts what can swing with the axis: editable straights, and in-line parts that nothing else holds.
class AxisFilterForNode : public IAxisFilter {
public:
    /// With `elevate` the node is going to change its height, which tilts the chain.
    explicit AxisFilterForNode(bool elevate) : elevate(elevate) {}

    bool Excludes(const ConstRigidSegmentRef& segment) const override;
    bool Accepts(const ConstMEPObjectRef& object, const ConstPortRef& port) const override;

private:
    bool elevate;
};

}  // namespace Editing
