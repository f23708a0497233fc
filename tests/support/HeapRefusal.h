#pragma once

#include <cstddef>

namespace Testing {

/// The next array of this many bytes that is asked of the heap is refused, as a heap that has run out refuses
/// it; every other allocation is served as usual. Only a test binary that links `heap_refusal` has it.
void RefuseNextArrayOf(std::size_t bytes);

}  // namespace Testing
