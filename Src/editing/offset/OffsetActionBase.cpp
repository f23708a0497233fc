/*
 * Carries an edit from the move that a derived constructor describes to a committed change.
 * Execute builds the engine from `move` and calls Edit, which gets an offset by a drag or a dialog
 * and hands it to Apply. Apply builds the engine once more before it performs and commits the
 * offset. The applicability checks build an engine too, but drop it at once, so the input helpers
 * may run only below Execute.
 */
#include "editing/offset/OffsetActionBase.h"

#include "editing/ElevateActionTracker.h"
#include "editing/VerticalDragSettings.h"
#include "editing/offset/OffsetActionDrawer.h"
#include "editing/offset/OffsetActionFilter.h"
#include "objectmodel/MEPObject.h"
#include "utility/DatabaseContext.h"
#include "utility/input/HostInputPlane.h"
#include "utility/input/UserInteractor.h"
#include "utility/network/UnitManager.h"

namespace Editing {

using Kelvra::BasicPoint;
using Kelvra::Vector3;

ConstMEPObjectRef OffsetActionBase::GetUsableObject() const
{
    const ConstMEPObjectRef object = GetPickedObject();
    return object && object->HasValidLibPart() ? object : nullptr;
}

bool OffsetActionBase::PrepareEngine()
{
    if (!move || !move->object) return false;

    // An engine can be prepared only once, so each call replaces the former one. References into
    // the old engine must not be used afterwards.
    engine.emplace(move->object, move->referencePort, clickPoint, move->planeNormal, move->undoName);
    engine->SetSlideDirection(move->slideDirection);
    return engine->Prepare();
}

bool OffsetActionBase::CanNetworkFollow()
{
    const bool canFollow = PrepareEngine();
    engine.reset();
    return canFollow;
}

bool OffsetActionBase::CanMoveUnit()
{
    // The order matters: `move` must be known to exist before its object is read, and the network
    // is copied only for a unit that may be edited.
    return move && UnitManager(move->object).IsEditable() && CanNetworkFollow();
}

ErrorCode OffsetActionBase::Execute()
{
    return PrepareEngine() ? Edit() : ErrAborted;
}

ErrorCode OffsetActionBase::Drag(UI::EditingPrompt prompt)
{
    if (!SetInputPlane()) return ErrAborted;

    OffsetActionDrawer drawer(*engine);
    return Apply(AskOffset(drawer, /*tracker=*/nullptr, prompt));
}

ErrorCode OffsetActionBase::Elevate(ElevateActionDialog::Title title)
{
    if (Utility::Is3DDatabase()) return Apply(DragVertically());

    // The dialog deals in absolute heights, the engine in offsets: from 2.5 to a typed 3.0 gives
    // (0, 0, 0.5).
    const double elevation = engine->GetReferencePoint().z;
    ElevateActionDialog dialog(title, elevation);
    return dialog.Invoke() ? Apply(Kelvra::UnitZ * (dialog.GetElevation() - elevation)) : ErrCancelled;
}

std::optional<Vector3> OffsetActionBase::DragVertically()
{
    if (!SetInputPlane()) return std::nullopt;

    OffsetActionDrawer drawer(*engine);
    const ElevateActionTracker tracker(engine->GetReferencePoint());
    // A named local, so that it lives until AskOffset has returned.
    const VerticalDragSettings settings;
    return AskOffset(drawer, tracker.GetTracker(), /*prompt=*/std::nullopt);
}

bool OffsetActionBase::SetInputPlane() const
{
    return Utility::SetHostInputPlane(engine->GetReferencePoint(), engine->GetPlaneNormal());
}

std::optional<Vector3> OffsetActionBase::AskOffset(OffsetActionDrawer& drawer, Trakka::Tracker* tracker,
                                                   std::optional<UI::EditingPrompt> prompt)
{
    UI::StatusBarPrompt statusLine(UI::PromptMode::Editing);
    if (prompt) statusLine.SetPrompt(*prompt);

    OffsetActionFilter filter(*engine);
    // The input starts at the reference point, not at the click. OffsetActionDrawer previews
    // nothing for a line that starts elsewhere.
    BasicPoint start = engine->GetReferencePoint();
    BasicPoint end = start;
    const InputResult result =
        Utility::UserInteractor(drawer, tracker, &filter).GetLine(start, end, statusLine.GetPromptText());
    Utility::ClearHostInputPlane();
    return result == InputResult::Accepted ? std::optional(end - start) : std::nullopt;
}

ErrorCode OffsetActionBase::Apply(const std::optional<Vector3>& offset)
{
    if (!offset) return ErrAborted;

    // The menus work while the user drags, so the copies of the drag may be older than the model: the
    // accepted offset is applied to fresh ones.
    if (!PrepareEngine()) return ErrAborted;
    // A refused offset leaves the stable space empty, and Commit then returns before it opens an
    // undo scope.
    engine->PerformAction(*offset);
    engine->Commit();
    return NoError;
}

}  // namespace Editing
