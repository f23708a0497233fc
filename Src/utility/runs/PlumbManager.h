#pragma once

#include "utility/runs/PlumbManagerExecutor.h"

namespace Editing {

struct PlumbOptions {
    bool inSandbox = false;
    bool takeOffPositions = false;
};

/// A straight run and the executor that re-fits it, in one.
class PlumbManager : public PlumbManagerConst, public PlumbManagerExecutor {
public:
    explicit PlumbManager(const ConstRigidSegmentRef& startSegment, const SegmentFilter* filter = nullptr,
                          PlumbOptions options = {})
        : PlumbManagerConst(startSegment, filter, options.takeOffPositions),
          PlumbManagerExecutor(*this, options.inSandbox)
    {
    }
};

}  // namespace Editing
