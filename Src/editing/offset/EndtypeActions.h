#pragma once

#include "editing/offset/OffsetActionBase.h"

namespace Editing {

/// An action on a terminal with one port, wherever it was picked.
class EndtypeActionBase : public OffsetActionBase {
public:
    using OffsetActionBase::OffsetActionBase;

    bool IsApplicable(bool wholeElement) override;

protected:
    /// Null unless such a terminal was picked.
    ConstPortRef GetTerminalPort() const;
};

/// "Move Terminal": moves a terminal with a level port at its elevation.
class MoveEndtypeAction : public EndtypeActionBase {
public:
    MoveEndtypeAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);

private:
    ErrorCode Edit() override { return Drag(UI::EditingPrompt::EnterDragToPoint); }
};

/// "Elevate Terminal": moves a terminal with a vertical port up or down.
class ElevateEndtypeAction : public EndtypeActionBase {
public:
    ElevateEndtypeAction(const NeigData& pick, const Kelvra::BasicPoint& clickPoint);

private:
    ErrorCode Edit() override { return Elevate(ElevateActionDialog::Title::ElevateTerminal); }
};

}  // namespace Editing
