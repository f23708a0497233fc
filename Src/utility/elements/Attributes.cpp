/*
 * Looks up MEP systems and layers in an attribute set, and shows or hides layers through the host.
 * The lookups fall back on the project's set, and when there is no project they answer null, zero
 * or false instead of failing.
 */
#include "utility/elements/Attributes.h"

#include "geometry/services/HostEnvironment.h"
#include "host/HostApi.h"
#include "host/elements/IAttributeSet.h"
#include "host/elements/Project.h"

namespace Utility {
namespace {

const Atrix::IAttributeSet* GetCurrentAttributeSet()
{
    Elvo::Project* project = Kelvra::GetModelProject();
    return project != nullptr ? &project->GetAttributeSet() : nullptr;
}

}  // namespace

MEPSystemAttributes::MEPSystemAttributes(const Atrix::IAttributeSet* attributeSet)
    : attributes(attributeSet != nullptr ? attributeSet : GetCurrentAttributeSet())
{
}

Ledra::ConstRef<BexelAttr::MEPSystem> MEPSystemAttributes::Get(std::int16_t index) const
{
    if (attributes == nullptr) return nullptr;
    return Ledra::DynamicCast<BexelAttr::MEPSystem>(attributes->Get(BexelAttr::idMEPSystem, index));
}

std::int16_t MEPSystemAttributes::GetCount() const
{
    return attributes != nullptr ? attributes->GetCount(BexelAttr::idMEPSystem) : 0;
}

bool MEPSystemAttributes::Exists(std::int16_t index) const
{
    return attributes != nullptr && attributes->CheckIndex(BexelAttr::idMEPSystem, index) == NoError;
}

bool IsMEPSystemUsableForDomain(std::int16_t systemIndex, Topology::Domain domain,
                                const Atrix::IAttributeSet* attributeSet)
{
    // Answered before the lookup, so it holds even without an attribute set.
    if (systemIndex == 0) return true;
    const auto system = MEPSystemAttributes(attributeSet).Get(systemIndex);
    // The domains are bits of the mask: a mask of 5 admits domains of value 1 and 4, not one of
    // value 2.
    return system && (system->GetDomainMask() & static_cast<std::uint16_t>(domain)) != 0;
}

Ledra::ConstRef<BexelAttr::Layer> GetLayerAttributeRef(std::int16_t layerIndex)
{
    const Atrix::IAttributeSet* attributes = GetCurrentAttributeSet();
    if (attributes == nullptr) return nullptr;
    return Ledra::DynamicCast<BexelAttr::Layer>(attributes->Get(BexelAttr::idLayer, layerIndex));
}

void ShowLayer(std::int16_t layerIndex, bool show)
{
    AttributeRecord layer{.type = BexelAttr::idLayer, .index = layerIndex, .name = {}};
    // The record is read first, so that hiding adds one flag to those the layer has; with flags 4
    // the result is 4 | Hidden.
    if (HostApi::GetAttribute(layer) != NoError) return;
    layer.flags = show ? 0 : layer.flags | BexelAttr::Layer::Hidden;
    HostApi::ModifyAttribute(layer);
}

}  // namespace Utility
