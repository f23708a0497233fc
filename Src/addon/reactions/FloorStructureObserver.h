#pragma once

#include "addon/reactions/ConsistencyMaker.h"
#include "host/elements/ChangeManager.h"
#include "host/elements/FloorStructure.h"

namespace Editing {

/// Elements move with their stories. This cuts the connections that such a move has pulled apart, and renews
/// the elements' reference elevations.
class FloorStructureObserver final : public Elvo::GeneralDatabaseObserver {
public:
    static FloorStructureObserver& Instance();

    void OnFloorStructureChanged(const Elvo::Project& project, bool postpone) override;
    void OnFloorChanged(const Elvo::Project& project, std::int16_t floorNumber, bool postpone) override;

    /// Does for all stories what was postponed during a merge, and notes the elements that it rewrites.
    void ProcessDeferred(const Elvo::Project& project, Utility::ElementSet* changedElements);

private:
    bool HasFloorStructureChanged(const Elvo::Project& project);

    Elvo::FloorStructure::Stamp lastStamp = 0;
    bool workPending = false;
};

}  // namespace Editing
