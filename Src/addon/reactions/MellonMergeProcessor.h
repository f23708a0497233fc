#pragma once

#include "addon/reactions/ConsistencyMaker.h"
#include "host/services/MEPCallbackInterface.h"
#include "objectmodel/Refs.h"

#include <cstdint>
#include <vector>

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

private:
    void PreProcessMEPSystemChanges(const Ledra::Delta& delta, const Ledra::IdSpace& attributeSpace);
    void RegenerateCollectedObjects(ElementSet& changedElements);
    void PostProcessMEPSystemChanges(const Ledra::Delta& delta, const Ledra::IdSpace& attributeSpace) const;

    std::vector<std::int16_t> deletedSystems;
    std::vector<ObjectModel::MEPObjectRef> collectedObjects;
};

}  // namespace Utility
