#include "geometry/services/HostEnvironment.h"

#include "host/HostApi.h"
#include "host/elements/ElementDatabase.h"

namespace Kelvra {

Elvo::ElementDatabase* GetCurrentDatabase()
{
    return HostApi::GetDatabaseObject(DatabaseSelector::Current);
}

Elvo::ElementDatabase* GetModelDatabase()
{
    return HostApi::GetDatabaseObject(DatabaseSelector::Model);
}

Elvo::Project* GetModelProject()
{
    Elvo::ElementDatabase* database = GetModelDatabase();
    return database != nullptr ? &database->GetProject() : nullptr;
}

bool IsSharedProject()
{
    ProjectInfo info;
    return HostApi::EnvironmentQuery(info) == NoError && info.shared;
}

}  // namespace Kelvra
