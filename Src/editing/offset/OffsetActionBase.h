#pragma once

#include "editing/EditActionBase.h"
#include "editing/ElevateActionDialog.h"
#include "editing/offset/OffsetEngine.h"
#include "ui/common/StatusBarPrompt.h"

#include <optional>

namespace Trakka {
class Tracker;
}

namespace Editing {

class OffsetActionDrawer;

/// An action that has the offset engine move the picked element. Its constructor describes the move, if the
/// pick is of the right kind.
class OffsetActionBase : public EditActionBase {
public:
    using EditActionBase::EditActionBase;

    ErrorCode Execute() final;

protected:
    struct Move {
        ConstMEPObjectRef object;
        ConstPortRef referencePort;
        Kelvra::Vector3 planeNormal;
        Utility::UndoName undoName;
        std::optional<Kelvra::Vector3> slideDirection = std::nullopt;
    };

    /// Runs the input and applies it. The engine is prepared.
    virtual ErrorCode Edit() = 0;

    /// Null also when the element's library part is missing.
    ConstMEPObjectRef GetUsableObject() const;
    /// Asks an engine that is dropped again, so that an open palette holds no copies of the model.
    bool CanNetworkFollow();
    /// The same, and the element and its take-offs may be edited.
    bool CanMoveUnit();

    /// Has the user drag the element across the offset plane.
    ErrorCode Drag(UI::EditingPrompt prompt);
    /// Asks for the new elevation: by a drag in the 3D window, and elsewhere by a dialog.
    ErrorCode Elevate(ElevateActionDialog::Title title);

    bool SetInputPlane() const;
    /// Nothing when the input was not accepted. It drops the input plane.
    std::optional<Kelvra::Vector3> AskOffset(OffsetActionDrawer& drawer, Trakka::Tracker* tracker,
                                             std::optional<UI::EditingPrompt> prompt);
    /// An offset that the engine refuses changes nothing, and is no failure.
    ErrorCode Apply(const std::optional<Kelvra::Vector3>& offset);

    std::optional<Move> move;
    std::optional<OffsetEngine> engine;

private:
    bool PrepareEngine();
    std::optional<Kelvra::Vector3> DragVertically();
};

}  // namespace Editing
