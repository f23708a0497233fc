/*
 * Fills a set from a database or from the host's selection, and hands its members back to the host
 * as a selection. Both sources turn elements into objects and pass them through Add, where the
 * rules decide; Unite goes past the rules. Observers hear one begin and then one step for each
 * element or member.
 */
#include "utility/sets/ObjectSetBase.h"

#include "geometry/services/HostEnvironment.h"
#include "host/HostApi.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"

#include <algorithm>
#include <utility>

namespace Utility {
namespace {

MEPObjectRef ObjectOfElement(const Ledra::ConstRef<Elvo::GeneralElem>& element)
{
    return ObjectModel::MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(element));
}

}  // namespace

template <typename Reference>
ObjectSetBase<Reference>::ObjectSetBase(const ObjectSetBase& other)
    : TNotifier(), members(other.members), rules(other.rules)
{
}

// The notifier base is not assigned, so the set keeps the observers it already had.
template <typename Reference>
ObjectSetBase<Reference>& ObjectSetBase<Reference>::operator=(const ObjectSetBase& other)
{
    members = other.members;
    rules = other.rules;
    return *this;
}

template <typename Reference>
void ObjectSetBase<Reference>::AddRule(SelectRule rule)
{
    // An empty function would throw as soon as Add called it. A rule acts on later additions only;
    // members already in the set stay.
    if (rule) rules.push_back(std::move(rule));
}

template <typename Reference>
void ObjectSetBase<Reference>::Add(const Reference& object)
{
    // The object is tested first, so a rule is never asked about a missing one here.
    if (object && std::ranges::all_of(rules, [&](const SelectRule& rule) { return rule(object); }))
        members.Add(object);
}

template <typename Reference>
void ObjectSetBase<Reference>::Unite(const ObjectSetBase& other)
{
    for (const Reference& member : other) members.Add(member);
}

template <typename Reference>
void ObjectSetBase<Reference>::Subtract(const ObjectSetBase& other)
{
    members.RemoveIf([&](const Reference& member) { return other.Contains(member); });
}

template <typename Reference>
template <typename Elements>
void ObjectSetBase<Reference>::AddObjectsOf(const Elements& elements)
{
    // Counts elements, not members gained: 10 elements of which 3 give objects still make 10
    // steps.
    AnnounceBegin(elements.size());
    for (const auto& element : elements) {
        Add(ObjectOfElement(element));
        AnnounceStep();
    }
}

template <typename Reference>
void ObjectSetBase<Reference>::AddElementsOfDatabase(const Elvo::ElementDatabase* database)
{
    if (database == nullptr) database = Kelvra::GetModelDatabase();
    if (database == nullptr) return;

    AddObjectsOf(database->GetElements(ObjectModel::GetSymbolTypeId()));
}

template <typename Reference>
void ObjectSetBase<Reference>::AddSelectedElements()
{
    SelectionInfo selection;
    // A failed query or another kind of selection leaves the set unchanged and announces nothing.
    if (HostApi::GetSelection(selection) != NoError || selection.kind != SelectionInfo::Kind::Elements)
        return;

    AddObjectsOf(HostApi::Services().GetSelectedElements());
}

template <typename Reference>
void ObjectSetBase<Reference>::SelectElements() const
{
    Select(/*replaceSelection=*/true);
}

template <typename Reference>
void ObjectSetBase<Reference>::AddElementsToSelection() const
{
    Select(/*replaceSelection=*/false);
}

template <typename Reference>
void ObjectSetBase<Reference>::Select(bool replaceSelection) const
{
    HostServices& host = HostApi::Services();
    host.BeginSelectionChange();
    if (replaceSelection) host.ClearSelection();
    // The overall result is dropped: a missing member is passed over and the rest are still
    // selected.
    ApplyEach([](const Reference& member) {
        if (member) member->Select();
        return member.ObjectExists();
    });
    host.EndSelectionChange();
    host.UpdateSelection();
}

template <typename Reference>
void ObjectSetBase<Reference>::AnnounceBegin(std::size_t steps) const
{
    // An empty set announces 1 step and takes none, so the total is never 0.
    Broadcast(&IProgressObserver::Begin, ProgressRange{this, std::max<std::size_t>(steps, 1)});
}

template <typename Reference>
void ObjectSetBase<Reference>::AnnounceStep() const
{
    Broadcast(&IProgressObserver::Step, this);
}

// The header declares these two as extern templates. Another reference type needs its own line
// here, or its members will not link.
template class ObjectSetBase<MEPObjectRef>;
template class ObjectSetBase<ConstMEPObjectRef>;

}  // namespace Utility
