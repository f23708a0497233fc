#pragma once

#include "host/database/IdSpace.h"

#include <map>
#include <memory>

namespace Standin {

/// While it lives, objects that are read join the project under their stored ids, and a reference to an
/// object still to come can be linked. Links to objects that never arrive are dropped at its end.
class Loading {
public:
    /// All ids of the file lie below the limit.
    Loading(Ledra::IdSpace& project, Ledra::Id limit);
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    ~Loading();

    /// Null when no project is being read.
    static Loading* Current();

    Ledra::IdSpace& GetIdSpace() const { return project; }

    /// The object with this id, or a stand-by for it.
    std::shared_ptr<Ledra::Record> Expect(Ledra::Id id);
    ErrorCode Admit(Ledra::Record& record, Ledra::Id id);

private:
    Ledra::IdSpace& project;
    Ledra::Id limit;
    std::map<Ledra::Id, std::shared_ptr<Ledra::Record>> standBys;
};

}  // namespace Standin
