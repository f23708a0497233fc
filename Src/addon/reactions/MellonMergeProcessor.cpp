/*
 * Brackets a host merge with work before and after it. Before the merge the indices of systems
 * about to vanish are saved; objects handed to CollectObject are queued; after it the queue is
 * regenerated, the elements that the delta touches are checked, postponed story work is done and
 * the system observer hears of the changed systems. The saved indices and the queue live in the
 * single instance, so BeforeMerge has to run first in each merge to clear out the previous one.
 */
#include "addon/reactions/MellonMergeProcessor.h"

#include "addon/MEPSystemObserver.h"
#include "addon/reactions/FloorStructureObserver.h"
#include "host/database/Delta.h"
#include "host/database/IdSpace.h"
#include "host/elements/Attributes.h"
#include "host/elements/Project.h"
#include "host/elements/Symb.h"
#include "objectmodel/MEPObject.h"
#include "topology/Port.h"

#include <algorithm>
#include <utility>

namespace Utility {
namespace {

using SymbolRef = ConsistencyMaker::SymbolRef;

// Ids that do not lead to a MEP system are skipped. Indices already in the list stay and are not
// doubled: a list holding 3, given systems 3, 5 and 5, ends as 3, 5.
void AddSystemsAmong(const std::vector<Ledra::Id>& ids, const Ledra::IdSpace& attributeSpace,
                     std::vector<std::int16_t>& indices)
{
    for (const Ledra::Id id : ids) {
        const auto system = Ledra::DynamicCast<BexelAttr::MEPSystem>(attributeSpace.Find(id));
        if (system && std::ranges::find(indices, system->GetIndex()) == indices.end())
            indices.push_back(system->GetIndex());
    }
}

/// The element that the object is, or whose MEP object or port it is.
SymbolRef TraceToElement(const Ledra::Ref<Ledra::Object>& traced)
{
    // A port is tried first because it leads to its owner; otherwise the object may itself be a
    // MEP object. What is neither can still be a plain element, and anything else gives null.
    const PortRef port = Topology::Port::CastFrom(traced);
    const MEPObjectRef object = port ? port->GetModifiableOwner() : ObjectModel::MEPObject::CastFrom(traced);
    return object ? object->GetSymbol() : Ledra::DynamicCast<BexelElem::Symb>(traced);
}

void PostProcessObjectModelChanges(const Ledra::Delta& delta, const Ledra::IdSpace& projectSpace,
                                   ElementSet& changedElements)
{
    // Gathered before any check, so that an element reached through itself and two of its ports is
    // checked once.
    OrderedSet<SymbolRef> elements;
    const auto trace = [&](Ledra::Id id) {
        if (const SymbolRef element = TraceToElement(projectSpace.Find(id))) elements.Add(element);
    };
    // A connection made or lost concerns the elements on both sides, even when neither is listed
    // as new or modified.
    const auto traceEnds = [&](const Ledra::Delta::Link& link) {
        trace(link.left);
        trace(link.right);
    };
    // Deleted objects are not traced themselves; their surviving neighbours are reached through
    // the deleted links.
    std::ranges::for_each(delta.GetNewObjects(), trace);
    std::ranges::for_each(delta.GetModifiedObjects(), trace);
    std::ranges::for_each(delta.GetNewLinks(), traceEnds);
    std::ranges::for_each(delta.GetDeletedLinks(), traceEnds);

    ConsistencyMaker maker(ConsistencyMaker::Mode::MergeRepair, &changedElements);
    for (const SymbolRef& element : elements) maker.CheckElement(element);
}

}  // namespace

MellonMergeProcessor& MellonMergeProcessor::Instance()
{
    static MellonMergeProcessor processor;
    return processor;
}

void MellonMergeProcessor::BeforeMerge(const Ledra::Delta& delta, Elvo::Project&,
                                       const Ledra::IdSpace& attributeSpace)
{
    collectedObjects.clear();
    PreProcessMEPSystemChanges(delta, attributeSpace);
}

void MellonMergeProcessor::CollectObject(const MEPObjectRef& object)
{
    if (!object) return;
    collectedObjects.push_back(object);
    // The mark has to last until AfterMerge has sent its system event, which then lets the
    // observer drop it.
    Editing::MEPSystemObserver::Instance().MarkHandled(object);
}

void MellonMergeProcessor::AfterMerge(const Ledra::Delta& delta, Elvo::Project& project,
                                      const Ledra::IdSpace& attributeSpace,
                                      MEPCallbackInterface::ElementList* changed)
{
    // One set serves all three steps that rewrite elements; the system event comes after them and
    // adds nothing to it.
    ElementSet changedElements;
    RegenerateCollectedObjects(changedElements);
    PostProcessObjectModelChanges(delta, project.GetIdSpace(), changedElements);
    Editing::FloorStructureObserver::Instance().ProcessDeferred(project, &changedElements);
    PostProcessMEPSystemChanges(delta, attributeSpace);
    // The caller may pass null if it does not want the list. Entries already in it are kept.
    if (changed) changed->insert(changed->end(), changedElements.begin(), changedElements.end());
}

/// A deleted system can tell its index only before the merge.
void MellonMergeProcessor::PreProcessMEPSystemChanges(const Ledra::Delta& delta,
                                                      const Ledra::IdSpace& attributeSpace)
{
    deletedSystems.clear();
    AddSystemsAmong(delta.GetDeletedObjects(), attributeSpace, deletedSystems);
}

void MellonMergeProcessor::RegenerateCollectedObjects(ElementSet& changedElements)
{
    // The member is emptied before the loop starts, so an object collected during regeneration
    // lands in a fresh list and cannot disturb the iteration.
    for (const MEPObjectRef& object : std::exchange(collectedObjects, {})) {
        const auto element = ObjectModel::MEPObject::GetSymbolOf(object);
        // An object that no longer has an element is passed over.
        if (!element) continue;
        object.ModifyLogicalConst()->Regenerate();
        changedElements.Add(element);
    }
}

void MellonMergeProcessor::PostProcessMEPSystemChanges(const Ledra::Delta& delta,
                                                       const Ledra::IdSpace& attributeSpace) const
{
    // Works on a copy, as the method is const. With 4 deleted, 7 new and 4 modified, the event
    // carries 4 and 7.
    std::vector<std::int16_t> systems = deletedSystems;
    AddSystemsAmong(delta.GetNewObjects(), attributeSpace, systems);
    AddSystemsAmong(delta.GetModifiedObjects(), attributeSpace, systems);

    Editing::MEPSystemObserver& observer = Editing::MEPSystemObserver::Instance();
    if (!systems.empty()) observer.OnAttributeEvent(BexelAttr::idMEPSystem, systems);
    // Done even when no system changed, since objects may have been marked all the same, and only
    // after the event.
    observer.ForgetHandledUnlessPending();
}

}  // namespace Utility
