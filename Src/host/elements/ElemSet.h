#pragma once

#include "host/database/Query.h"
#include "host/elements/GeneralElem.h"

namespace BexelES {

/// A set of elements that are shown together.
class ElemSet {
public:
    virtual ~ElemSet() = default;

    /// The floor plan for an element of the project; null for a loose element or a copy in a work space.
    static ElemSet* GetConnectedElemSet(const Ledra::ConstRef<Elvo::GeneralElem>& element);

    /// The elements that the query matches, in database order. Only those within 1 mm of the plan box, ports
    /// included, are put to it.
    virtual VM::Array<Ledra::Ref<Elvo::GeneralElem>> GetConnectedElems(const Ledra::Query& query,
                                                                       const VM::Box2& near) const = 0;
};

/// The set that holds every element of the project.
class FloorPlan : public ElemSet {
public:
    static FloorPlan& Get();
};

}  // namespace BexelES
