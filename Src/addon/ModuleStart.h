#pragma once

#include <string>
#include <vector>

namespace AddOn {

/// Takes the host's services, attaches the module's observers and fills its lists.
void InitializeModule();
void ShutdownModule();

/// The display names of the bend types, in the order of their numbers.
const std::vector<std::string>& BendTypeNameList();

}  // namespace AddOn
