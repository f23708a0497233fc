#pragma once

namespace Elvo {
class ElementDatabase;
class Project;
}  // namespace Elvo

namespace Kelvra {

// Null when the host has none.
Elvo::ElementDatabase* GetCurrentDatabase();
Elvo::ElementDatabase* GetModelDatabase();
Elvo::Project* GetModelProject();

/// Whether several users work on the project.
bool IsSharedProject();

}  // namespace Kelvra
