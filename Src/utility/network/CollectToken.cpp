/*
 * Leaves each visit to the object's own ApplyCollectToken, whose answer tells the walk whether to
 * go on from there.
 */
#include "utility/network/CollectToken.h"

#include "objectmodel/MEPObject.h"

namespace Editing {

CollectToken::CollectToken(const ConstMEPObjectRef& startObject, bool stopAtEquipment)
    : ConstTokenBase(startObject), stopsAtEquipment(stopAtEquipment)
{
}

ErrorCode CollectToken::Visit(const ConstMEPObjectRef& object)
{
    return object->ApplyCollectToken(*this);
}

}  // namespace Editing
