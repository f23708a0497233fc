#pragma once

#include "editing/offset/OffsetActionBase.h"

namespace Editing {

/// "Offset Edge": moves a straight, picked on its axis, at its elevation.
class OffsetAction : public OffsetActionBase {
public:
    OffsetAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);

    bool IsApplicable(bool /*wholeElement*/) override { return pick.IsOnNeig() && CanMoveUnit(); }

private:
    ErrorCode Edit() override { return Drag(UI::EditingPrompt::EnterOffset); }
};

/// "Elevate Edge": moves a straight that is not vertical up or down.
class ElevateAction : public OffsetActionBase {
public:
    ElevateAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);

    bool IsApplicable(bool /*wholeElement*/) override { return pick.IsOnNeig() && CanMoveUnit(); }

private:
    ErrorCode Edit() override { return Elevate(ElevateActionDialog::Title::ElevateEdge); }
};

}  // namespace Editing
