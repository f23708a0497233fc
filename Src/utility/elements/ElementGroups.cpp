/*
 * Makes groups in the host's current database and puts the symbols of MEP objects into them.
 */
#include "utility/elements/ElementGroups.h"

#include "geometry/services/HostEnvironment.h"
#include "host/HostApi.h"
#include "host/database/Transaction.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/Group.h"
#include "host/elements/Project.h"
#include "host/elements/Symb.h"
#include "host/services/HostServices.h"
#include "objectmodel/MEPObject.h"

namespace Utility {

bool ShouldAdoptNeighbourGroups()
{
    return HostApi::Services().DoNewElementsJoinGroups();
}

GroupRef CreateElementGroup()
{
    // Only the adding of the empty group is inside the transaction; members come in after the
    // commit.
    Elvo::Transaction transaction;
    const GroupRef group = Ledra::New<BexelElem::Group>();
    Kelvra::GetCurrentDatabase()->GetProject().AddObject(group);
    transaction.Commit();
    return group;
}

// An empty list still leaves a new, empty group in the project.
GroupRef GroupElementsOfObjects(const std::vector<MEPObjectRef>& objects)
{
    const GroupRef group = CreateElementGroup();
    for (const MEPObjectRef& object : objects)
        BexelElem::Group::AddElementToGroup(group, ObjectModel::MEPObject::GetSymbolOf(object));
    return group;
}

}  // namespace Utility
