#pragma once

#include "host/elements/GeneralElem.h"

namespace Elvo {

/// The selected elements, in the order of selecting. An element that leaves the project leaves the selection.
class SelElemTable {
public:
    virtual ~SelElemTable() = default;

    virtual VM::Array<Ledra::Ref<GeneralElem>> GetElements() const = 0;
    virtual VM::Array<Ledra::Ref<GeneralElem>> GetElements(ElementType type) const = 0;
    virtual bool IsSelected(const Ledra::ConstRef<GeneralElem>& element) const = 0;

    /// Does nothing for an element that is selected already, or is not in the project.
    virtual void Select(const Ledra::ConstRef<GeneralElem>& element) = 0;
    /// False when the element was not selected.
    virtual bool DeSelect(const Ledra::ConstRef<GeneralElem>& element) = 0;
    virtual void Clear() = 0;
};

}  // namespace Elvo
