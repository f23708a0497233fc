#pragma once

#include "host/database/Object.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace Ledra {

/// A set of objects that are told apart by id: the project, or a work space for trying out an edit.
/// Its objects are deleted with it.
class IdSpace {
public:
    explicit IdSpace(std::string name) : name(std::move(name)) {}
    IdSpace(const IdSpace&) = delete;
    IdSpace& operator=(const IdSpace&) = delete;
    virtual ~IdSpace();

    const std::string& GetName() const { return name; }
    std::size_t GetSize() const { return records.size(); }
    bool Contains(Id id) const { return records.contains(id); }
    /// Null when the space has no object with this id.
    Ref<Object> Find(Id id) const;
    /// In the order of their ids.
    RefList<Object> GetObjects() const;
    void DeleteAllObjects();

    /// Copies the objects, what they own, and exactly the links with both ends copied, keeping the ids.
    /// Duplicates, missing objects and ids that are here already are passed over; a loose object is ErrParam.
    ErrorCode CopyObjects(const ConstRefList<Object>& objects);

    /// The object of this space that has the id of the given one, or null.
    template <class T>
    Ref<T> Rebind(const ConstRef<T>& object) const
    {
        return DynamicCast<T>(Find(object.GetId()));
    }

protected:
    /// Called before an object joins the space, leaves it, or changes its content or links in it.
    virtual void WillChange(Record&) {}

private:
    friend struct Record;
    std::string name;
    std::map<Id, Record*> records;
};

/// The id space of the open project.
IdSpace& GetProjectIdSpace();

}  // namespace Ledra
