#pragma once

#include "host/core/Errors.h"
#include "utility/References.h"

#include <vector>

// Edits are tried out on copies in a work space. A copy keeps the id of its source, which pairs the two.
namespace Utility {

/// Copies the objects with their elements and ports, and the connections among them.
ErrorCode CopyObjectsIntoIdSpace(const std::vector<ConstMEPObjectRef>& objects, Ledra::IdSpace& target);
/// Replaces the content of `target` by a copy of everything in `source`.
ErrorCode CopyIdSpaceContent(const Ledra::IdSpace& source, Ledra::IdSpace& target);

/// The objects of `space` that have the ids of the given ones; an id that is not there is dropped.
Ledra::RefList<Ledra::Object> RebindRefsToIdSpace(const Ledra::RefList<Ledra::Object>& objects,
                                                  const Ledra::IdSpace& space);

/// Makes `sources` (elements, MEP objects and ports of the project) like the work space. Their links to
/// anything else survive. Answers the project's MEP objects that are new or changed, and those that are new.
ErrorCode MergeIdSpaceIntoProject(const Ledra::IdSpace& workSpace,
                                  const Ledra::RefList<Ledra::Object>& sources,
                                  std::vector<MEPObjectRef>& affected,
                                  std::vector<MEPObjectRef>* created = nullptr);

}  // namespace Utility
