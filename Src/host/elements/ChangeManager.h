#pragma once

#include <cstdint>

namespace Elvo {

class Project;

/// Hears of changes to the stories. With `postpone` set a shared-project merge is under way.
class GeneralDatabaseObserver {
public:
    virtual ~GeneralDatabaseObserver() = default;

    virtual void OnFloorStructureChanged(const Project& project, bool postpone) = 0;
    virtual void OnFloorChanged(const Project& project, std::int16_t floorNumber, bool postpone) = 0;
};

/// Follows the changes of the element database. It lives as long as the process.
class ChangeManager {
public:
    virtual ~ChangeManager() = default;

    virtual void Attach(GeneralDatabaseObserver& observer) = 0;
    virtual void Detach(GeneralDatabaseObserver& observer) = 0;

    /// Brackets a run of element changes. Brackets nest.
    virtual void Begin() = 0;
    virtual void End() = 0;
    /// Brings what the host derives from the elements up to date, unless a bracket is still open.
    virtual void Apply() = 0;
};

ChangeManager& GetChangeManager();

}  // namespace Elvo
