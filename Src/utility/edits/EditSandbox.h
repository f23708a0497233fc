#pragma once

#include "host/core/Errors.h"
#include "host/database/IdSpace.h"
#include "utility/References.h"

#include <vector>

namespace Utility {

/// Copies of some elements, for an edit to change and throw away at will, and to merge once it is accepted.
class EditSandbox {
public:
    /// Replaces the content by copies of the objects' units: a take-off brings its segment, and a segment its
    /// take-offs. A failure leaves the sandbox empty.
    void Load(const std::vector<ConstMEPObjectRef>& objects);

    /// The copy of a project object, or null.
    template <class T>
    Ledra::Ref<T> MapRef(const Ledra::ConstRef<T>& object) const
    {
        return space.Rebind(object);
    }

    Ledra::IdSpace& GetIdSpace() { return space; }

    /// Brings the changes into the project, inside the caller's command, and answers the objects they affect.
    ErrorCode MergeAndRefresh(std::vector<MEPObjectRef>& affected);

private:
    Ledra::IdSpace space{"This space"};
    std::vector<ConstMEPObjectRef> editedObjects;
    Ledra::RefList<Ledra::Object> sources;
};

}  // namespace Utility
