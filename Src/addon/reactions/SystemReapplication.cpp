/*
 * Decides for one element whether changed MEP systems concern it, then rewrites its ports or just
 * refreshes it. Both function objects keep a reference to the caller's index list, which must
 * outlive them.
 */
#include "addon/reactions/SystemReapplication.h"

#include "objectmodel/MEPObject.h"
#include "topology/Port.h"
#include "utility/elements/Attributes.h"
#include "utility/elements/Editability.h"

#include <algorithm>

namespace Editing {
namespace {

constexpr std::int16_t NoSystem = 0;

bool UsesOneOf(const SystemIndices& systems, const ConstPortRef& port)
{
    return std::ranges::find(systems, port->GetSystemIndex()) != systems.end();
}

ObjectModel::MEPObject& Modify(const MEPObjectRef& object, Modification modification)
{
    return modification == Modification::Logical ? *object.ModifyLogicalConst() : *object;
}

}  // namespace

bool ApplyPortSystems(const std::vector<Utility::PortSystemPair>& pairs, const MEPObjectRef& object,
                      Modification modification)
{
    // With no pairs the object is not even opened for modification, so its program flag stays as
    // it was.
    if (pairs.empty()) return false;
    Modify(object, modification).SetProgramFlag();
    if (modification == Modification::Logical)
        Utility::ApplyPortSystemPairsLogical(pairs);
    else
        Utility::ApplyPortSystemPairs(pairs);
    return true;
}

bool ReapplyChangedPortSystems::operator()(const MEPObjectRef& object) const
{
    if (!object || Utility::IsElementBlocked(/*checkOwnership=*/true, object)) return false;

    // With systems 3 and 5 changed and ports on 3, 4 and 5, where 5 does not suit its port's
    // domain, the pairs are 3 for the first port and 0 for the last. The port on 4 is left out.
    std::vector<Utility::PortSystemPair> pairs;
    for (const ConstPortRef& port : object->GetConstPorts()) {
        if (!UsesOneOf(changedSystems, port)) continue;
        const std::int16_t system = port->GetSystemIndex();
        pairs.push_back(
            {port, Utility::IsMEPSystemUsableForDomain(system, port->GetDomain()) ? system : NoSystem});
    }
    if (!ApplyPortSystems(pairs, object, modification)) return true;

    // The refresher was built to skip the rebuild, so the new systems take effect through this
    // call.
    Modify(object, modification).Regenerate();
    return refresh(object);
}

bool RefreshIfUsingChangedSystem::operator()(const ConstMEPObjectRef& object) const
{
    if (!object) return false;
    const auto isAffected = [this](const ConstPortRef& port) { return UsesOneOf(changedSystems, port); };
    // An element that uses none of the systems counts as a success and is not refreshed.
    return std::ranges::none_of(object->GetConstPorts(), isAffected) || refresh(object);
}

}  // namespace Editing
