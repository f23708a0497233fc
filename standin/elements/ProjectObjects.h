#pragma once

#include "standin/core/Host.h"
#include "standin/elements/ChangeLog.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace Standin {

/// The objects of one class in the open project, found without a scan.
template <class T>
class ProjectObjects {
public:
    using Map = std::map<Ledra::Id, Ledra::Ref<T>>;

    /// Valid until the project next changes.
    static const Map& Get() { return ProjectState<ProjectObjects>().CatchUp(); }

private:
    const Map& CatchUp()
    {
        for (const auto& object : changes.Take()) {
            const bool member = IsInProject(object) && Ledra::Is<T>(object);
            const auto known = ids.find(object.GetCreationNumber());
            // Most objects that changed stay where they were, as undo keeps an object's id.
            if (known != ids.end() && member && known->second == object.GetId()) continue;
            if (known != ids.end()) {
                // Another object may have taken the id since this one was filed under it.
                const auto filed = objects.find(known->second);
                if (filed != objects.end() && filed->second.GetRecord() == object.GetRecord())
                    objects.erase(filed);
                ids.erase(known);
            }
            if (member) {
                objects[object.GetId()] = Ledra::DynamicCast<T>(object);
                ids[object.GetCreationNumber()] = object.GetId();
            }
        }
        return objects;
    }

    ChangeLog changes{T::classInfo};
    Map objects;
    /// By creation number, which is found without reaching into the other objects.
    std::unordered_map<std::uint64_t, Ledra::Id> ids;
};

}  // namespace Standin
