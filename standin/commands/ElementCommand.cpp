#include "standin/commands/ElementCommand.h"

#include "host/elements/Group.h"
#include "standin/core/Host.h"
#include "standin/database/CurrentUser.h"
#include "standin/database/Journal.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Selection.h"
#include "standin/interaction/Module.h"
#include "standin/interaction/Switches.h"
#include "standin/script/Action.h"
#include "standin/script/Transcript.h"

#include <fmt/format.h>

#include <unordered_set>

namespace Standin {

using BexelElem::Group;

bool IsCurrentUsers(const ElementRef& element)
{
    return !element->IsProxy() && element->GetOwnerUser() == RunState<CurrentUser>().id;
}

bool MayEdit(const ElementRef& element)
{
    using BexelAttr::Layer;
    const auto layerHas = [&](std::uint16_t flag) {
        return AttributeSet::Current().LayerHasFlag(element->GetLayer(), flag);
    };
    return element->GetLockId() != Elvo::GeneralElem::LockedByUser && IsCurrentUsers(element) &&
           !layerHas(Layer::Hidden) && !layerHas(Layer::Protected) && !layerHas(Layer::Locked);
}

bool IsHeldByGroup(const ElementRef& element)
{
    return !RunState<Switches>().suspendGroups && Group::IsGrouped(element);
}

Elements WithGroupMates(const Elements& elements)
{
    Elements all;
    std::unordered_set<ElementRef> met;
    for (const ElementRef& element : elements) {
        if (!met.insert(element).second) continue;
        all.push_back(element);
        if (!IsHeldByGroup(element)) continue;
        for (const ElementRef& mate : Group::GetGroupOf(element)->GetElements()) {
            if (met.insert(mate).second) all.push_back(mate);
        }
    }
    return all;
}

Elements RequireSelection(const Action& action)
{
    const Elements selected = Selection::Get().GetElements();
    if (selected.empty()) action.Fail("nothing is selected; `select` elements first");
    return WithGroupMates(selected);
}

Elements RequireEditableSelection(const Action& action)
{
    Elements elements = RequireSelection(action);
    if (const auto count = std::erase_if(elements, std::not_fn(MayEdit)))
        RunState<Transcript>().Print(fmt::format("left out: {} of the selection may not be edited", count));
    return elements;
}

void WithHooks(const ElementRef& element,
               const std::function<void(APIExtendedSymbolInterface&, const SymbolRef&)>& visit)
{
    const SymbolRef symbol = Ledra::DynamicCast<BexelElem::Symb>(element);
    if (APIExtendedSymbolInterface* hooks = symbol ? Module::Get().FindHooks(*symbol) : nullptr)
        visit(*hooks, symbol);
}

MEPCallbackInterface::SymbolList ModuleElementsAmong(const Elements& elements)
{
    MEPCallbackInterface::SymbolList symbols;
    for (const ElementRef& element : elements)
        WithHooks(element, [&](auto&, const SymbolRef& symbol) { symbols.push_back(symbol); });
    return symbols;
}

void RunTrackedCommand(std::string name, const std::function<void(MEPCallbackInterface&)>& steps)
{
    MEPCallbackInterface& callbacks = Module::Get().RequireCallbacks();
    MEPCallbackInterface::SymbolList rewritten;
    bool finished = false;
    Command command(std::move(name));
    Module::Get().Call([&] {
        callbacks.ResetConnectionTracking();
        steps(callbacks);
        callbacks.CollectTrackedSymbols(rewritten);
        finished = callbacks.IsTrackingFinished();
    });
    // The elements handed back are redrawn once the module says that it is done with them.
    if (finished) {
        for (const SymbolRef& symbol : rewritten)
            ModelDatabase::Get().NotifyElement(symbol, Elvo::ElementNotification::Changed);
    }
    command.Complete();
}

void ReportMoved(const Elements& elements, MEPCallbackInterface& callbacks)
{
    for (const ElementRef& element : elements)
        WithHooks(element, [](auto& hooks, const SymbolRef& symbol) {
            hooks.RecordCopiedElement(symbol, nullptr, {});
        });
    callbacks.ConnectPossibleConnections({.recomputeReferenceZ = true, .connectFreePorts = true});
}

void DeleteElements(const Elements& elements, MEPCallbackInterface& callbacks)
{
    for (const ElementRef& element : elements)
        WithHooks(element, [](auto& hooks, const SymbolRef& symbol) { hooks.RecordChangedElement(symbol); });

    std::unordered_set<Ledra::Ref<Group>> met;
    Ledra::RefList<Group> groups;
    for (const ElementRef& element : elements) {
        if (!element) continue;  // it went with its wall
        if (const auto group = Group::GetGroupOf(element); group && met.insert(group).second)
            groups.push_back(group);
        ModelDatabase::Get().DeleteElement(element);
    }
    for (const auto& group : groups) {
        if (group->GetElements().empty()) Ledra::Delete(group);
    }
    callbacks.PruneTrackedElements();
}

void AmendStepWithDeferredCalls()
{
    Journal& journal = CurrentJournal();
    const Journal::Level amendment = journal.BeginAmendment();
    try {
        Module::Get().RunDeferredCalls();
    } catch (...) {
        journal.Rollback(amendment);
        throw;
    }
    journal.Commit(amendment);
}

}  // namespace Standin
