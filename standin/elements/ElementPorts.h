#pragma once

#include "host/elements/Symb.h"

// The module's objects as far as the host can know them: by the associations that link them.
namespace Standin {

/// The module's object for the element, or null.
Ledra::Ref<Ledra::Object> ModuleObjectOf(const Ledra::CommonRefUntyped& element);
/// The ports of the element's module object, in the order of their parameter rows.
Ledra::RefList<Ledra::Object> PortsOf(const Ledra::CommonRefUntyped& element);
/// The port that this one is joined to, or null.
Ledra::Ref<Ledra::Object> PartnerOf(const Ledra::CommonRefUntyped& port);
/// The element that the object is or, directly or not, belongs to; null when there is none.
Ledra::Ref<Elvo::GeneralElem> ElementOf(const Ledra::CommonRefUntyped& object);

/// The elements, module objects and ports that belong to no element of the project.
Ledra::RefList<Ledra::Object> FindLooseObjects();

}  // namespace Standin
