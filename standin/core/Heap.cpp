#include "standin/core/Heap.h"

#include "standin/database/ObjectPool.h"

#ifdef CONVEYRA_OWN_HEAP
#include <jemalloc/jemalloc.h>

#include <cstdint>
#include <string_view>
#elif defined(__SANITIZE_ADDRESS__) || defined(LEDRA_ADDRESS_SANITIZER)
#define CONVEYRA_SANITIZER_HEAP 1
// The sanitizer's allocator answers for the heap; not every compiler ships the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#ifdef CONVEYRA_OWN_HEAP
/// Read by the allocator as it starts: every mapping of the heap, and the allocator's own tables, may be huge
/// pages. The system grants them only where asked.
const char* malloc_conf = "thp:always,metadata_thp:always";
#endif

namespace Standin::Heap {
namespace {

#ifdef CONVEYRA_OWN_HEAP
std::size_t ReadAllocated()
{
    // The allocator's statistics are refreshed only when its epoch advances.
    std::uint64_t epoch = 1;
    std::size_t length = sizeof(epoch);
    mallctl("epoch", &epoch, &length, &epoch, length);
    std::size_t allocated = 0;
    length = sizeof(allocated);
    return mallctl("stats.allocated", &allocated, &length, nullptr, 0) == 0 ? allocated : 0;
}
#elif defined(CONVEYRA_SANITIZER_HEAP)
std::size_t ReadAllocated()
{
    return __sanitizer_get_current_allocated_bytes();
}
#else
std::size_t ReadAllocated()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#endif

}  // namespace

bool IsOwnHeap()
{
#ifdef CONVEYRA_OWN_HEAP
    const char* mode = nullptr;
    std::size_t length = sizeof(mode);
    return mallctl("opt.thp", &mode, &length, nullptr, 0) == 0 && std::string_view(mode) == "always";
#else
    return false;
#endif
}

std::size_t BytesInUse()
{
    return ReadAllocated() + Ledra::ObjectPool::BytesInUse();
}

}  // namespace Standin::Heap
