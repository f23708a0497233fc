#pragma once

#include "host/services/HostRequests.h"

namespace Utility {

/// Remembers the database that the user works in, while an operation changes the floor plan's.
class DatabaseContext {
public:
    DatabaseContext();

    /// `None` for a database that holds no part of the model.
    static DatabaseType GetCurrentDatabaseType();

    /// The type that was current at construction, whatever has been switched since.
    DatabaseType GetType() const { return type; }

    void SwitchToFloorPlan();
    void Restore();
    bool IsSwitched() const { return switched; }

private:
    DatabaseInfo saved;
    DatabaseInfo switchedTo;
    bool switched = false;
    DatabaseType type;
};

bool IsFloorPlanDatabase();
bool Is3DDatabase();

}  // namespace Utility
