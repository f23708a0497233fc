#pragma once

#include "host/elements/Symb.h"
#include "host/services/APIExtendedSymbolInterface.h"
#include "host/services/MEPCallbackInterface.h"

#include <functional>
#include <string>

// What the host's commands on elements share. The host changes elements and tells the module; it never
// repairs a connection itself.
namespace Standin {

class Action;

using ElementRef = Ledra::Ref<Elvo::GeneralElem>;
using Elements = Ledra::RefList<Elvo::GeneralElem>;
using SymbolRef = Ledra::Ref<BexelElem::Symb>;

bool IsCurrentUsers(const ElementRef& element);
/// Neither locked, nor out of sight, nor another user's, nor on a layer that protects it.
bool MayEdit(const ElementRef& element);
/// Whether the element can only be handled together with its group.
bool IsHeldByGroup(const ElementRef& element);
/// Each element once, followed by the others of its group unless groups are suspended.
Elements WithGroupMates(const Elements& elements);

/// The selected elements with their group mates. Throws ScriptError when nothing is selected.
Elements RequireSelection(const Action& action);
/// Those of them that the user may edit. The transcript says when any are left out.
Elements RequireEditableSelection(const Action& action);

/// Calls `visit` with the module's hooks if the element is one of the module's.
void WithHooks(const ElementRef& element,
               const std::function<void(APIExtendedSymbolInterface&, const SymbolRef&)>& visit);
/// The module's elements among them.
MEPCallbackInterface::SymbolList ModuleElementsAmong(const Elements& elements);

/// One undo step, within which the module tracks connections. What it hands back is redrawn.
void RunTrackedCommand(std::string name, const std::function<void(MEPCallbackInterface&)>& steps);

/// Tells the module that the elements stand elsewhere now, and lets it connect them there.
void ReportMoved(const Elements& elements, MEPCallbackInterface& callbacks);
/// Tells the module while all still exist, and then deletes them.
void DeleteElements(const Elements& elements, MEPCallbackInterface& callbacks);

/// Runs what the module has deferred as a part of the latest undo step.
void AmendStepWithDeferredCalls();

}  // namespace Standin
