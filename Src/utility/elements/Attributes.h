#pragma once

#include "host/database/Ref.h"
#include "topology/Domain.h"

#include <cstdint>

namespace Atrix {
class IAttributeSet;
}

namespace BexelAttr {
class Layer;
class MEPSystem;
}  // namespace BexelAttr

namespace Utility {

/// The MEP systems of an attribute set, by default the current one. Without a set there are none.
class MEPSystemAttributes {
public:
    explicit MEPSystemAttributes(const Atrix::IAttributeSet* attributeSet = nullptr);

    Ledra::ConstRef<BexelAttr::MEPSystem> Get(std::int16_t index) const;
    std::int16_t GetCount() const;
    bool Exists(std::int16_t index) const;

private:
    const Atrix::IAttributeSet* attributes;
};

/// Index 0, no system, suits every domain.
bool IsMEPSystemUsableForDomain(std::int16_t systemIndex, Topology::Domain domain,
                                const Atrix::IAttributeSet* attributeSet = nullptr);

Ledra::ConstRef<BexelAttr::Layer> GetLayerAttributeRef(std::int16_t layerIndex);
/// Showing a layer clears all its flags, its lock included.
void ShowLayer(std::int16_t layerIndex, bool show);

}  // namespace Utility
