#pragma once

#include "utility/sets/ElementRefresher.h"
#include "utility/sets/MemberOperations.h"

#include <cstdint>
#include <vector>

// What becomes of one element when MEP systems have changed. The function objects serve one pass.
namespace Editing {

using SystemIndices = std::vector<std::int16_t>;

/// A logical change is not the user's, and may also reach the elements of other users.
enum class Modification { Plain, Logical };

/// False when there is nothing to write. The caller regenerates.
bool ApplyPortSystems(const std::vector<Utility::PortSystemPair>& pairs, const MEPObjectRef& object,
                      Modification modification);

/// For legacy parts: writes the changed systems to the ports again, or none where a system no longer suits.
class ReapplyChangedPortSystems {
public:
    ReapplyChangedPortSystems(const SystemIndices& changedSystems, Modification modification)
        : changedSystems(changedSystems), modification(modification)
    {
    }

    bool operator()(const MEPObjectRef& object) const;

private:
    const SystemIndices& changedSystems;
    Modification modification;
    Utility::ElementRefresher refresh{/*skipRebuild=*/true};
};

/// For current parts, which read their system whenever they are rebuilt.
class RefreshIfUsingChangedSystem {
public:
    explicit RefreshIfUsingChangedSystem(const SystemIndices& changedSystems) : changedSystems(changedSystems)
    {
    }

    bool operator()(const ConstMEPObjectRef& object) const;

private:
    const SystemIndices& changedSystems;
    Utility::ElementRefresher refresh{/*skipRebuild=*/false};
};

}  // namespace Editing
