#pragma once

#include "host/database/Ref.h"

#include <cstdint>
#include <vector>

namespace BexelElem {
class Symb;
}

namespace Utility {

using ReportedElements = std::vector<Ledra::ConstRef<BexelElem::Symb>>;

/// Checks the elements of the project against their MEP objects, and repairs them.
class ConsistencyMaker {
public:
    enum class Mode : std::int32_t { FullRepair = 0, PurgeOnly = 1, CheckOnly = 2, MergeRepair = 3 };

    explicit ConsistencyMaker(Mode mode);
    ~ConsistencyMaker();

    ErrorCode Run();
};

/// The elements that are not consistent. Changes nothing.
ReportedElements RunConsistencyCheck();
/// Makes these elements the host's selection.
void SelectSymbols(const ReportedElements& elements);

}  // namespace Utility
