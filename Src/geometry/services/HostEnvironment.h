#pragma once

namespace Elvo {
class Database;
class Project;
}  // namespace Elvo

namespace Kelvra {

// Null when the host has none.
Elvo::Database* GetCurrentDatabase();
Elvo::Database* GetModelDatabase();
Elvo::Project* GetModelProject();

/// Whether several users work on the project.
bool IsSharedProject();

}  // namespace Kelvra
