#pragma once

#include "editing/flexible/FlexNodeEditState.h"
#include "utility/input/IFilter.h"
#include "utility/ports/PortUnderCursor.h"

namespace Editing {

/// Notes what the dragged end of a flexible duct would connect to, or merge with. It never moves the point.
class FlexEditCorrectionFilter : public Utility::IFilter {
public:
    explicit FlexEditCorrectionFilter(FlexNodeEditState& state) : state(state) {}

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    ConstPortRef FindTarget(const Kelvra::BasicPoint& point);
    ConstPortRef MergeDuctAt(const ConstPortRef& port);

    FlexNodeEditState& state;
    Utility::PortUnderCursor portUnderCursor;
};

}  // namespace Editing
