#pragma once

#include "editing/EditActionBase.h"
#include "editing/EditActionDrawer.h"

namespace Editing {

class ResegmentEngine;

/// Shows the run cut anew at the cursor. The start of the drag plays no part, and no spring is drawn.
class ResegmentDrawer : public EditActionDrawer {
public:
    explicit ResegmentDrawer(ResegmentEngine& engine) : engine(engine) {}

    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;
    void DrawTracking(const Kelvra::BasicPoint& /*start*/, const Kelvra::BasicPoint& /*current*/) override {}

private:
    ResegmentEngine& engine;
};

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
