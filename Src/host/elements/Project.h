#pragma once

#include "host/core/Errors.h"
#include "host/database/Ref.h"

namespace Ledra {

/// All objects of a project.
class Database {
public:
    virtual ~Database() = default;

    virtual bool ContainsObject(const CommonRefUntyped& object) const = 0;
    /// In the order of their ids.
    virtual RefList<Object> EnumerateObjects() const = 0;
};

}  // namespace Ledra

namespace Atrix {
class IAttributeSet;
}

namespace Elvo {

class FloorStructure;

/// The open project.
class Project {
public:
    virtual ~Project() = default;

    /// Puts the object, and all that it owns, into the project. May be repeated.
    virtual ErrorCode AddObject(const Ledra::CommonRefUntyped& object) = 0;

    virtual Ledra::IdSpace& GetIdSpace() const = 0;
    virtual const Ledra::Database& GetOdbDatabase() const = 0;
    virtual Atrix::IAttributeSet& GetAttributeSet() const = 0;
    /// Null while the project is still being read.
    virtual const FloorStructure* GetFloorStructure() const = 0;
};

}  // namespace Elvo
