#pragma once

#include "host/services/MEPCallbackInterface.h"
#include "objectmodel/Refs.h"

namespace Utility {

/// Brings the MEP model up to date when the host merges other users' changes into a shared project.
class MellonMergeProcessor {
public:
    static MellonMergeProcessor& Instance();

    void BeforeMerge(const Ledra::Delta& delta, Elvo::Project& project, const Ledra::IdSpace& attributeSpace);
    void AfterMerge(const Ledra::Delta& delta, Elvo::Project& project, const Ledra::IdSpace& attributeSpace,
                    MEPCallbackInterface::ElementList* changed);
    /// Notes an object whose systems were renumbered during the merge.
    void CollectObject(const ObjectModel::MEPObjectRef& object);
};

}  // namespace Utility
