#pragma once

#include "editing/EditActionBase.h"

namespace Editing {

/// "Move Connection": drags the joint between two straights along their run.
class ResegmentAction : public EditActionBase {
public:
    using EditActionBase::EditActionBase;

    bool IsApplicable(bool wholeElement) override;
    ErrorCode Execute() override;

private:
    /// In the floor plan, null also when several ports lie at the click.
    ConstPortRef FindPickedPort() const;
};

}  // namespace Editing
