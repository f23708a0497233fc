#pragma once

#include <cstddef>

namespace Standin::Heap {

/// Whether the stand-in's executables run on their own heap, which keeps small blocks of a size together
/// and asks for huge pages, so that a large model misses fewer address translations. It is off under the
/// sanitizers, which bring an allocator of their own.
bool IsOwnHeap();

/// The bytes that live blocks take, on whichever heap the program runs, the database's pool included.
std::size_t BytesInUse();

}  // namespace Standin::Heap
