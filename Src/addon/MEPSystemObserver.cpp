/*
 * Collects the indices of changed MEP systems as attribute events arrive, and brings the model's
 * elements up to date in a deferred call. Indices and marks of handled objects gather in the
 * shared observer until that call takes both and clears them. The elements are then split by the
 * kind of library part they use, and each group gets its own pass under one progress dialog and
 * one undo scope.
 */
#include "addon/MEPSystemObserver.h"

#include "addon/reactions/SystemReapplication.h"
#include "host/HostApi.h"
#include "host/elements/Attributes.h"
#include "host/services/HostServices.h"
#include "ui/common/ProgressDlg.h"
#include "utility/UndoScope.h"
#include "utility/library/LegacyPartTest.h"

namespace Editing {
namespace {

using Utility::MEPObjectConstSet;

void AddObjectsWithLegacyLibraryPart(const MEPObjectConstSet& objects, MEPObjectConstSet& legacyObjects)
{
    Utility::MEPVersionCache cache;
    const Utility::LegacyPartTest test(&cache);
    for (const ConstMEPObjectRef& object : objects)
        if (test.UsesLegacyMEPLibraryPart(object)) legacyObjects.Add(object);
}

template <class Set, class Operation>
void RunPass(Set objects, Utility::IProgressObserver& progress, const Operation& operation)
{
    if (objects.IsEmpty()) return;
    objects.Attach(&progress);
    objects.ApplyEach(operation);
}

void UpdateObjects(MEPObjectConstSet objects, const SystemIndices& systems)
{
    Utility::SimpleProgressDlg progress(/*visible=*/true);
    progress.SetTitle(Utility::ProgressText::MEPSystemChange);
    progress.SetMessage(Utility::ProgressText::ApplyingMEPSystemChanges);

    MEPObjectConstSet legacyObjects;
    AddObjectsWithLegacyLibraryPart(objects, legacyObjects);
    // Keeps the passes apart: of 10 objects with 3 legacy ones, 3 have their port systems
    // reapplied and the other 7 are refreshed if they use a changed system.
    objects.Subtract(legacyObjects);

    // Without a command of their own, the changes join the undo step that edited the systems.
    Utility::UndoScope undo(nullptr);
    undo.BeginViewUpdate();
    undo.SwitchDatabase();
    RunPass(Utility::MEPObjectSet::ModifiableCopyOf(legacyObjects), progress,
            ReapplyChangedPortSystems(systems, Modification::Logical));
    RunPass(objects, progress, RefreshIfUsingChangedSystem(systems));
    undo.RestoreDatabase();
    undo.Commit();
}

}  // namespace

MEPSystemObserver& MEPSystemObserver::Instance()
{
    static MEPSystemObserver observer;
    return observer;
}

void MEPSystemObserver::OnAttributeEvent(BexelAttr::AttributeType type,
                                         const std::vector<std::int16_t>& indices)
{
    if (type != BexelAttr::idMEPSystem) return;
    changedSystems.insert(changedSystems.end(), indices.begin(), indices.end());
    // Each event of this type defers a call of its own. After events with {3} and {3, 5} the list
    // holds 3, 3, 5; the first call handles them all, and the second finds the list empty and does
    // nothing.
    HostApi::Services().DeferCall([this] { UpdateObjectsOfChangedSystems(); });
}

void MEPSystemObserver::ForgetHandledUnlessPending()
{
    if (changedSystems.empty()) alreadyHandled.Clear();
}

void MEPSystemObserver::Reset()
{
    changedSystems.clear();
    alreadyHandled.Clear();
}

void MEPSystemObserver::UpdateObjectsOfChangedSystems()
{
    const SystemIndices systems = changedSystems;
    MEPObjectConstSet objects;
    if (!systems.empty()) objects.AddElementsOfDatabase();
    objects.Subtract(alreadyHandled);
    // Clears before the update runs, so systems reported while it runs are kept for a later call
    // and not wiped with these.
    Reset();

    if (!objects.IsEmpty()) UpdateObjects(objects, systems);
}

}  // namespace Editing
