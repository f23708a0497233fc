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

/// An action that has the offset engine move the picked element. Its constructor makes the engine, if the
/// pick is of the right kind.
class OffsetActionBase : public EditActionBase {
public:
    using EditActionBase::EditActionBase;

protected:
    /// Null also when the element's library part is missing.
    ConstMEPObjectRef GetUsableObject() const;
    /// Whether the element and its take-offs may be edited, and the network can follow them.
    bool PrepareUnit();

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

    std::optional<OffsetEngine> engine;

private:
    std::optional<Kelvra::Vector3> DragVertically();
};

}  // namespace Editing
