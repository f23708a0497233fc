#pragma once

#include "host/database/Association.h"
#include "host/database/IdSpace.h"

#include <string>
#include <vector>

namespace Ledra {

/// What tells a work space from the objects it was copied from. It holds until either side changes.
class Delta {
public:
    struct Link {
        const Association* association;
        Id left;
        Id right;
    };

    /// Compares by id. What a source owns is a source too, and all sources lie in the target.
    /// A copy without source is new, a source without copy deleted, and a pair modified when its content
    /// differs. A link counts as deleted only when both its ends are sources.
    Delta(std::string name, const IdSpace& workSpace, const ConstRefList<Object>& sources, IdSpace& target);

    /// Not 0 when the delta could not be made: a source lies outside the target. Such a delta
    /// must not be merged.
    ErrorCode GetCreationError() const { return creationError; }

    const std::string& GetName() const { return name; }
    const IdSpace& GetIdSpace() const { return workSpace; }
    const std::vector<Id>& GetNewObjects() const { return newObjects; }
    const std::vector<Id>& GetModifiedObjects() const { return modifiedObjects; }
    const std::vector<Id>& GetDeletedObjects() const { return deletedObjects; }
    const std::vector<Link>& GetNewLinks() const { return newLinks; }
    const std::vector<Link>& GetDeletedLinks() const { return deletedLinks; }

    /// Makes the target like the work space, which stays intact. Objects are updated in place, and new ones
    /// keep their ids. A merge into the project is journalled, and changes nothing when it fails.
    ErrorCode Merge() const;

private:
    ErrorCode Apply() const;

    std::string name;
    const IdSpace& workSpace;
    IdSpace& target;
    ErrorCode creationError = NoError;
    std::vector<Id> newObjects;
    std::vector<Id> modifiedObjects;
    std::vector<Id> deletedObjects;
    std::vector<Link> newLinks;
    std::vector<Link> deletedLinks;
};

}  // namespace Ledra
