#pragma once

namespace UI {

/// Changes a few settings of all selected MEP elements in one step.
class ModifyElementsCommand {
public:
    /// Runs the whole command.
    ModifyElementsCommand();
};

}  // namespace UI
