#pragma once

#include "host/elements/IAttributeSet.h"

#include <map>
#include <vector>

namespace Standin {

struct Change;

/// The layer of a new project on which the module's tools place their elements.
constexpr std::int16_t ServicesLayer = 19;

/// The attributes of whichever project is open.
class AttributeSet final : public Atrix::IAttributeSet {
public:
    static AttributeSet& Current();

    /// In the order of their indices.
    Ledra::RefList<BexelAttr::Attribute> GetAll(BexelAttr::AttributeType type) const;
    /// Null when there is none.
    Ledra::Ref<BexelAttr::Attribute> FindByName(BexelAttr::AttributeType type, std::string_view name) const;
    /// A layer that does not exist has no flags.
    bool LayerHasFlag(std::int16_t layer, std::uint16_t flag) const;

    /// The indices of the attributes among the changed objects, by type.
    std::map<BexelAttr::AttributeType, std::vector<std::int16_t>>
    FindAmong(const std::vector<Change>& changes) const;

    /// Tells the set's observers and sends the attribute event. Whoever changes attributes calls it, since a
    /// shared-project merge must stay silent.
    void Announce(BexelAttr::AttributeType type, const std::vector<std::int16_t>& indices) const;

    Ledra::Ref<BexelAttr::Attribute> Get(BexelAttr::AttributeType type, std::int16_t index) const override;
    std::int16_t GetCount(BexelAttr::AttributeType type) const override;
    ErrorCode CheckIndex(BexelAttr::AttributeType type, std::int16_t index) const override;
    ErrorCode Search(BexelAttr::AttributeType type, std::string_view name,
                     std::int16_t& index) const override;
    ErrorCode Add(const Ledra::Ref<BexelAttr::Attribute>& attribute) override;
    void Attach(Atrix::AttributeSetObserver& observer) override;
    void Detach(Atrix::AttributeSetObserver& observer) override;

private:
    std::vector<Atrix::AttributeSetObserver*> observers;
};

}  // namespace Standin
