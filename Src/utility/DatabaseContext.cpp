/*
 * Asks the host which database is current, and can move it to the floor plan and back. A context
 * records the type at construction; SwitchToFloorPlan then saves the full database record, and
 * Restore returns to it. The requests go to the host, so the current database is state that all
 * contexts share.
 */
#include "utility/DatabaseContext.h"

#include "host/HostApi.h"

#include <algorithm>
#include <array>

namespace Utility {
namespace {

constexpr std::array AcceptedTypes{DatabaseType::FloorPlan, DatabaseType::Section, DatabaseType::Model3D,
                                   DatabaseType::Elevation, DatabaseType::InteriorElevation};

}  // namespace

DatabaseContext::DatabaseContext() : type(GetCurrentDatabaseType()) {}

DatabaseType DatabaseContext::GetCurrentDatabaseType()
{
    DatabaseInfo current;
    if (HostApi::DatabaseControl(DatabaseRequest::GetCurrentDatabase, current) != NoError)
        return DatabaseType::None;
    return std::ranges::count(AcceptedTypes, current.type) > 0 ? current.type : DatabaseType::None;
}

void DatabaseContext::SwitchToFloorPlan()
{
    // A second switch must not forget the database that the first one left.
    if (switched && IsFloorPlanDatabase()) return;

    switched = true;
    saved = {};
    const bool known = HostApi::DatabaseControl(DatabaseRequest::GetCurrentDatabase, saved) == NoError;
    // Equal types tell Restore that there is nothing to change back, as when the query failed or
    // the floor plan was already current.
    switchedTo = saved;
    if (!known || saved.type == DatabaseType::FloorPlan) return;

    switchedTo = {DatabaseType::FloorPlan};
    HostApi::DatabaseControl(DatabaseRequest::ChangeCurrentDatabase, switchedTo);
}

void DatabaseContext::Restore()
{
    switched = false;
    if (saved.type != switchedTo.type)
        HostApi::DatabaseControl(DatabaseRequest::ChangeCurrentDatabase, saved);
}

bool IsFloorPlanDatabase()
{
    return DatabaseContext::GetCurrentDatabaseType() == DatabaseType::FloorPlan;
}

bool Is3DDatabase()
{
    return DatabaseContext::GetCurrentDatabaseType() == DatabaseType::Model3D;
}

}  // namespace Utility
