#pragma once

#include <cstddef>

namespace Utility {

/// Calls `visit` with each reference of the list in turn, having asked the processor for the host's record
/// of the one a few places on. A pass over a long list, such as a large network's elements, then finds each
/// record at hand instead of waiting for it, wherever it lies. The record is only named to the processor,
/// never read here.
template <class List, class Visit>
void ForEachReadingAhead(List& list, Visit visit)
{
    // Each element costs such a pass a few nanoseconds, and a record that is in no cache takes well over a
    // hundred to arrive, so that a large network needs some dozens of them on their way at once.
    constexpr std::size_t Ahead = 48;
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + Ahead < count) __builtin_prefetch(list[index + Ahead].GetRecord().get());
        visit(list[index]);
    }
}

}  // namespace Utility
