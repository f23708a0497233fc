#pragma once

#include "host/elements/GeneralElem.h"

namespace Elvo {

class Project;

enum class ElementNotification : std::int32_t { Changed = 3 };

/// The elements of the project, in the order in which they joined it.
class ElementDatabase {
public:
    virtual ~ElementDatabase() = default;

    virtual Project& GetProject() = 0;
    /// Whether a database of this kind may show objects through a `BexelElem::SymbImage`.
    virtual bool CanHoldImages() const = 0;
    virtual bool IsReadOnly() const = 0;
    /// The level of the story with this number, or of the nearest one.
    virtual double GetFloorLevel(std::int16_t floorNumber) const = 0;

    /// Puts the element, and all that it owns, into the project. May be repeated.
    virtual ErrorCode AddElement(const Ledra::Ref<GeneralElem>& element) = 0;
    /// Deletes the element and all that it owns. No element hook is called.
    virtual void DeleteElement(const Ledra::Ref<GeneralElem>& element) = 0;

    /// Asks for the element to be shown anew, in the plan and in 3D.
    virtual void NotifyElement(const Ledra::ConstRef<GeneralElem>& element,
                               ElementNotification notification) = 0;

    virtual VM::Array<Ledra::Ref<GeneralElem>> GetElements() const = 0;
    virtual VM::Array<Ledra::Ref<GeneralElem>> GetElements(ElementType type) const = 0;
    virtual std::int32_t GetCount(ElementType type) const = 0;

    /// The own index of the newest element; 0 when there is none.
    virtual OwnIndex GetLastIndex() const = 0;
    /// The elements of the type that were added after the one with this own index.
    virtual VM::Array<Ledra::Ref<GeneralElem>> GetElementsAfter(ElementType type, OwnIndex index) const = 0;
};

}  // namespace Elvo
