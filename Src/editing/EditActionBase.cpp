/*
 * Keeps the pick and the click point for the derived edit actions, and tells from the pick which
 * MEP object was hit and whether it was by a hotspot.
 */
#include "editing/EditActionBase.h"

#include "host/elements/Symb.h"
#include "objectmodel/Lookups.h"
#include "objectmodel/MEPObject.h"

namespace Editing {

EditActionBase::EditActionBase(const NeigData& pick, const Kelvra::BasicPoint& clickPoint)
    : pick(pick), clickPoint(clickPoint)
{
}

ConstMEPObjectRef EditActionBase::GetPickedObject() const
{
    return ObjectModel::MEPObjectOfSymbol(Ledra::DynamicCast<BexelElem::Symb>(pick.GetElem()));
}

bool EditActionBase::IsHotspotPicked() const
{
    return pick.GetInType() == BexelElem::Symb::neig || pick.GetInType() == BexelElem::Symb::neig3D;
}

}  // namespace Editing
