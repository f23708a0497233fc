#pragma once

#include "tests/support/ModelScenario.h"

namespace Testing {

/// A scenario whose model must also pass the module's own topology check in the end.
class PlacingScenario : public ModelScenario {
protected:
    void TearDown() override
    {
        Run("check");
        EXPECT_EQ(LastAlert(), "MEP topology check success!");
        ModelScenario::TearDown();
    }
};

}  // namespace Testing
