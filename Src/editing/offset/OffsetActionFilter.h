#pragma once

#include "utility/input/IFilter.h"

namespace Editing {

class OffsetLimits;

/// Keeps the point on the offset plane, or on the slide line if there is one.
class OffsetActionFilter : public Utility::IFilter {
public:
    explicit OffsetActionFilter(const OffsetLimits& engine) : engine(engine) {}

    void Filter(Kelvra::BasicPoint& previous, Kelvra::BasicPoint& point) override;

private:
    const OffsetLimits& engine;
};

}  // namespace Editing
