/*
 * Moves objects between id spaces and relies on copies keeping the ids of their sources. Copying
 * fills a work space; merging computes the delta between the work space and the project's source
 * objects, applies it, and uses its lists of ids to sort out which project objects to report. The
 * sources have to pass the element set check before a delta is made.
 */
#include "utility/edits/WorkSpaces.h"

#include "host/database/Delta.h"
#include "host/elements/ElemSet.h"
#include "host/elements/Symb.h"
#include "objectmodel/MEPObject.h"

#include <algorithm>
#include <unordered_set>

namespace Utility {
namespace {

using IdSet = std::unordered_set<Ledra::Id>;
using ObjectList = Ledra::RefList<Ledra::Object>;

/// A delta can be merged only into elements that all belong to one element set.
ErrorCode CheckElementSet(const ObjectList& sources)
{
    const BexelES::ElemSet* commonSet = nullptr;
    for (const auto& source : sources) {
        const auto element = Ledra::DynamicCast<Elvo::GeneralElem>(source);
        if (!element) continue;
        const BexelES::ElemSet* set = BexelES::ElemSet::GetConnectedElemSet(element);
        if (set == nullptr || (commonSet != nullptr && set != commonSet)) return ErrParam;
        commonSet = set;
    }
    // Without one element among the sources, as with an empty list, there is no set to merge into.
    return commonSet != nullptr ? NoError : ErrBadData;
}

/// The objects that are new or modified, and both ends of every link that is new or gone.
IdSet DetermineAffectedObjects(const Ledra::Delta& delta)
{
    IdSet touched(delta.GetNewObjects().begin(), delta.GetNewObjects().end());
    touched.insert(delta.GetModifiedObjects().begin(), delta.GetModifiedObjects().end());
    // A new connection may leave the data of both objects unmodified, so the ends of links are
    // gathered as well.
    for (const auto* links : {&delta.GetNewLinks(), &delta.GetDeletedLinks()}) {
        for (const Ledra::Delta::Link& link : *links) touched.insert({link.left, link.right});
    }
    return touched;
}

/// The element, which owns the object and its ports; an object without one stands for itself.
Ledra::ConstRef<Ledra::Object> GetOutermostOwner(const MEPObjectRef& object)
{
    if (const auto element = object->GetConstSymbol()) return element;
    return object;
}

bool IsTouched(const Ledra::ConstRef<Ledra::Object>& owner, const IdSet& touched)
{
    const auto isListed = [&](const Ledra::CommonRefUntyped& object) {
        return touched.contains(object.GetId());
    };
    // Links may join ports, so a change to an owned object counts for its owner: if only port 7 is
    // touched, the element that owns it still passes.
    return isListed(owner) || std::ranges::any_of(Ledra::GetOwnedObjects(owner), isListed);
}

}  // namespace

ErrorCode CopyObjectsIntoIdSpace(const std::vector<ConstMEPObjectRef>& objects, Ledra::IdSpace& target)
{
    Ledra::ConstRefList<Ledra::Object> originals;
    for (const ConstMEPObjectRef& object : objects) {
        if (!object) continue;
        originals.push_back(object);
        if (const auto element = object->GetConstSymbol()) originals.push_back(element);
    }
    return target.CopyObjects(originals);
}

ErrorCode CopyIdSpaceContent(const Ledra::IdSpace& source, Ledra::IdSpace& target)
{
    target.DeleteAllObjects();
    const ObjectList originals = source.GetObjects();
    return target.CopyObjects({originals.begin(), originals.end()});
}

ObjectList RebindRefsToIdSpace(const ObjectList& objects, const Ledra::IdSpace& space)
{
    ObjectList counterparts;
    for (const auto& object : objects) {
        if (const auto counterpart = space.Find(object.GetId())) counterparts.push_back(counterpart);
    }
    return counterparts;
}

ErrorCode MergeIdSpaceIntoProject(const Ledra::IdSpace& workSpace, const ObjectList& sources,
                                  std::vector<MEPObjectRef>& affected, std::vector<MEPObjectRef>* created)
{
    // One vector for both would be filled twice; it then gets just the affected objects, which
    // include the created ones.
    if (created == &affected) created = nullptr;
    // Cleared before the first check, so that a failure leaves no results of an earlier call.
    affected.clear();
    if (created != nullptr) created->clear();
    if (const ErrorCode error = CheckElementSet(sources)) return error;

    Ledra::IdSpace& project = Ledra::GetProjectIdSpace();
    const Ledra::Delta delta("MEP Delta", workSpace, {sources.begin(), sources.end()}, project);
    if (const ErrorCode error = delta.GetCreationError()) return error;
    if (const ErrorCode error = delta.Merge()) return error;

    const IdSet touched = DetermineAffectedObjects(delta);
    const IdSet added(delta.GetNewObjects().begin(), delta.GetNewObjects().end());
    // Looked up after the merge, when new objects exist in the project too. An object deleted from
    // the work space is not in its list, and is not reported.
    for (const auto& merged : RebindRefsToIdSpace(workSpace.GetObjects(), project)) {
        const MEPObjectRef object = Ledra::DynamicCast<ObjectModel::MEPObject>(merged);
        if (!object) continue;
        const auto owner = GetOutermostOwner(object);
        if (IsTouched(owner, touched)) affected.push_back(object);
        // The owner decides: a new port on an existing element makes the object affected, not
        // created.
        if (created != nullptr && added.contains(owner.GetId())) created->push_back(object);
    }
    return NoError;
}

}  // namespace Utility
