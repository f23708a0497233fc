#pragma once

#include "host/services/FunctionTable.h"

namespace Standin {

/// The table that the module is handed.
const HostFunctionTable& GetHostFunctions();

}  // namespace Standin
