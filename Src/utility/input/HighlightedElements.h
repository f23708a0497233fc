#pragma once

#include "host/core/Errors.h"
#include "host/database/Ref.h"
#include "host/services/HostTypes.h"

#include <vector>

namespace Utility {

using ElementList = std::vector<Ledra::ConstRef<Elvo::GeneralElem>>;

/// What the host highlights while an input runs. It asks for the list after each cursor move.
ElementList& HighlightedElements();
/// Appends the list to the host's.
ErrorCode CopyHighlightedElements(ElementList& hostList);

}  // namespace Utility
