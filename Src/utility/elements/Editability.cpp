/*
 * Decides whether an element may be changed, from its owner, layer, lock, proxy state and group.
 * IsElementLocked holds the basic test, IsElementBlocked adds the element's own state, and
 * IsElementEditable adds the user's protection and the groups. The questions differ on null input:
 * a null object is not locked, yet it is blocked and not editable.
 */
#include "utility/elements/Editability.h"

#include "host/HostApi.h"
#include "host/elements/Attributes.h"
#include "host/elements/Group.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"
#include "utility/elements/Attributes.h"

#include <algorithm>

namespace Utility {
namespace {

using BexelAttr::Layer;
using Elvo::GeneralElem;

bool LayerHasFlag(const Ledra::ConstRef<GeneralElem>& element, std::uint16_t flag)
{
    const auto layer = element ? GetLayerAttributeRef(element->GetLayer()) : nullptr;
    return layer && layer->HasFlag(flag);
}

}  // namespace

bool IsElementLocked(const Ledra::ConstRef<Ledra::Object>& object, bool checkOwnership)
{
    if (!object) return false;
    if (checkOwnership) {
        if (object->GetOwnerUser() != HostApi::Services().GetCurrentUser()) return true;
        if (LayerHasFlag(CastToGeneralElement(object), Layer::Locked)) return true;
    }
    // A proxy is locked even for callers that skip the ownership test.
    return Elvo::ReferenceElemBase::IsProxyObject(object);
}

bool IsElementBlocked(bool checkOwnership, const ConstMEPObjectRef& object)
{
    if (!object) return true;
    const auto element = object->GetConstSymbol();
    // A null reference means that the object has no element, so the object itself is tested. One
    // that is not null and yet tests false falls through and counts as blocked.
    if (element.IsNull()) return IsElementLocked(object, checkOwnership);
    return !element || !element->IsExtended() || IsElementLocked(element, checkOwnership);
}

bool IsElementUnblocked(bool checkOwnership, const ConstMEPObjectRef& object)
{
    return !IsElementBlocked(checkOwnership, object);
}

bool IsElementEditable(const ConstMEPObjectRef& object)
{
    const auto element = ObjectModel::MEPObject::GetSymbolOf(object);
    // An object without an element can be unblocked, hence the separate test.
    if (!element || IsElementBlocked(/*checkOwnership=*/true, object)) return false;
    if (IsElementProtectedByUser(object)) return false;
    return MayEditGroupedElements() || !IsHostElementGrouped(object);
}

bool IsElementProtectedByUser(const ConstMEPObjectRef& object)
{
    const auto element = ObjectModel::MEPObject::GetSymbolOf(object);
    return element &&
           (element->GetLockId() == GeneralElem::LockedByUser || LayerHasFlag(element, Layer::Protected));
}

// Group membership does not matter here, unlike in IsElementEditable, and an object without an
// element can pass.
bool MayTakeNewConnection(const ConstMEPObjectRef& object)
{
    return !IsElementBlocked(/*checkOwnership=*/true, object) && !IsElementProtectedByUser(object);
}

bool IsHostElementGrouped(const ConstMEPObjectRef& object)
{
    return BexelElem::Group::IsGrouped(ObjectModel::MEPObject::GetSymbolOf(object));
}

bool HasBlockedNeighbour(const ConstMEPObjectRef& object)
{
    return std::ranges::any_of(object->GetConnectedObjects(), [](const ConstMEPObjectRef& neighbour) {
        // The null test comes first because IsElementBlocked counts null as blocked, and a null
        // entry would pass for a blocked neighbour.
        return neighbour && IsElementBlocked(/*checkOwnership=*/true, neighbour);
    });
}

bool MayEditGroupedElements()
{
    return HostApi::Services().AreGroupsSuspended();
}

Ledra::ConstRef<GeneralElem> CastToGeneralElement(const Ledra::ConstRef<Ledra::Object>& object)
{
    return Ledra::DynamicCast<GeneralElem>(object);
}

bool CreatorToolDomainMatches::operator()(const ConstMEPObjectRef& object) const
{
    return ObjectModel::GetCreatorToolDomain(object) == domain;
}

}  // namespace Utility
