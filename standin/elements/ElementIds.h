#pragma once

#include "host/elements/GeneralElem.h"

// The ids by which a script names elements. They count up from 1 and survive undo, saving and opening. An
// element that is added and deleted again within one action uses up none.
namespace Standin {

/// 0 for an element that has never stood in the project.
int ElementIdOf(const Ledra::CommonRefUntyped& element);

/// Null when no element of the project has this id.
Ledra::Ref<Elvo::GeneralElem> FindElement(int id);
/// Throws ScriptError when no element of the project has this id.
Ledra::Ref<Elvo::GeneralElem> RequireElement(int id);

}  // namespace Standin
