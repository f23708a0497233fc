#pragma once

#include "utility/sets/ObjectSetBase.h"

#include <vector>

namespace Utility {

/// A set of MEP objects that are only read.
class MEPObjectConstSet : public ObjectSetBase<ConstMEPObjectRef> {};

/// A set of MEP objects to be changed. Each pass is true when it succeeded for every member.
class MEPObjectSet : public ObjectSetBase<MEPObjectRef> {
public:
    /// The members of `objects` that still exist, made modifiable.
    static MEPObjectSet ModifiableCopyOf(const MEPObjectConstSet& objects);

    bool DeleteAll();
    /// False when a member is in the project already.
    bool AddAllToProject();
    /// Rewrites what the members record about their partners: where it is outdated, or everywhere when
    /// forced.
    bool UpdateConnectionDataOfAll(bool force);
    bool UpdateElevationOfAll();
    bool NotifyHostOfAll();
};

/// Objects that are joined to each other by their ports.
using ConnectedSet = OrderedSet<ConstMEPObjectRef>;

/// Two members that are joined only through a non-member fall into different groups.
std::vector<ConnectedSet> SplitMEPObjectSetIntoConnectedGroups(const MEPObjectConstSet& objects);

}  // namespace Utility
