#pragma once

#include "host/elements/Attributes.h"

#include <string_view>

namespace Atrix {

constexpr auto ErrAttributeNotFound = static_cast<ErrorCode>(0x812c0004);

/// Hears of attributes that were created, changed or deleted.
class AttributeSetObserver {
public:
    virtual ~AttributeSetObserver() = default;

    virtual void OnAttributeSetChanged(BexelAttr::AttributeType type,
                                       const VM::Array<std::int16_t>& indices) = 0;
};

/// The layers, MEP systems and mark-up styles of the open project. They are objects of the project's id
/// space.
class IAttributeSet {
public:
    virtual ~IAttributeSet() = default;

    /// Null when there is none.
    virtual Ledra::Ref<BexelAttr::Attribute> Get(BexelAttr::AttributeType type, std::int16_t index) const = 0;
    /// The highest index in use. Deleted attributes leave gaps below it.
    virtual std::int16_t GetCount(BexelAttr::AttributeType type) const = 0;
    /// NoError or ErrAttributeNotFound.
    virtual ErrorCode CheckIndex(BexelAttr::AttributeType type, std::int16_t index) const = 0;
    /// ErrAttributeNotFound leaves the index as it was.
    virtual ErrorCode Search(BexelAttr::AttributeType type, std::string_view name,
                             std::int16_t& index) const = 0;

    /// Puts a new attribute into the project, under the next index unless it has one. ErrParam for an empty
    /// name, and for a name or an index that is taken.
    virtual ErrorCode Add(const Ledra::Ref<BexelAttr::Attribute>& attribute) = 0;

    /// An observer stays attached when another project is opened.
    virtual void Attach(AttributeSetObserver& observer) = 0;
    virtual void Detach(AttributeSetObserver& observer) = 0;
};

IAttributeSet& GetCurrentAttributeSet();

}  // namespace Atrix
