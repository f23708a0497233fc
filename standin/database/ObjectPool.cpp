#include "standin/database/ObjectPool.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <memory>

namespace Ledra::ObjectPool {
namespace {

constexpr std::size_t Granule = alignof(std::max_align_t);
constexpr std::size_t LargestPooled = 512;
constexpr std::size_t ClassCount = LargestPooled / Granule;
/// One huge page.
constexpr std::size_t ChunkBytes = std::size_t{2} << 20;
constexpr std::size_t CacheLine = 64;
/// A block larger than this starts on a cache line: a database record, which keeps what a walk reads at its
/// front, then spans one line fewer.
constexpr std::size_t LineAlignedAbove = 2 * CacheLine;

std::size_t ClassOf(std::size_t bytes)
{
    return bytes == 0 ? 0 : (bytes - 1) / Granule;
}

/// A freed block holds the next free block of its class.
struct FreeBlock {
    FreeBlock* next;
};

/// Plain data, so that objects freed while the program ends still find it. The chunks are never unmapped:
/// a freed block serves the next object of its size.
struct State {
    std::array<FreeBlock*, ClassCount> freeLists{};
    std::byte* unused = nullptr;
    std::byte* chunkEnd = nullptr;
    std::size_t bytesInUse = 0;
};

constinit State state;

/// Maps twice a chunk's size and keeps the aligned chunk inside it, so that the chunk can be one huge page.
std::byte* MapChunk()
{
    void* mapped = mmap(nullptr, 2 * ChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + ChunkBytes - 1) & ~(ChunkBytes - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    const std::uintptr_t tail = start + 2 * ChunkBytes - (aligned + ChunkBytes);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + ChunkBytes), tail);
    // Only advice: without huge pages the pool still keeps the objects dense.
    madvise(reinterpret_cast<void*>(aligned), ChunkBytes, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
}

/// Moves the unused space on to the next cache line. The gap serves as a free block of its own size.
void SkipToCacheLine()
{
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(state.unused) % CacheLine;
    if (offset == 0) return;
    const std::size_t gap = CacheLine - offset;
    FreeBlock*& head = state.freeLists[ClassOf(gap)];
    head = std::construct_at(reinterpret_cast<FreeBlock*>(state.unused), FreeBlock{head});
    state.unused += gap;
}

}  // namespace

void* Allocate(std::size_t bytes)
{
    if (IsOn && bytes <= LargestPooled) {
        const std::size_t sizeClass = ClassOf(bytes);
        const std::size_t rounded = (sizeClass + 1) * Granule;
        void* block = state.freeLists[sizeClass];
        if (block) {
            state.freeLists[sizeClass] = state.freeLists[sizeClass]->next;
        } else {
            // A chunk ends on a cache line, so that the gap always fits.
            if (rounded > LineAlignedAbove && state.unused) SkipToCacheLine();
            if (state.chunkEnd - state.unused < static_cast<std::ptrdiff_t>(rounded)) {
                // What is left of the old chunk, less than the largest class, stays unused.
                state.unused = MapChunk();
                state.chunkEnd = state.unused + ChunkBytes;
            }
            block = state.unused;
            state.unused += rounded;
        }
        state.bytesInUse += rounded;
        return block;
    }
    return ::operator new(bytes);
}

void Free(void* block, std::size_t bytes) noexcept
{
    if (!block) return;
    if (IsOn && bytes <= LargestPooled) {
        const std::size_t sizeClass = ClassOf(bytes);
        state.bytesInUse -= (sizeClass + 1) * Granule;
        FreeBlock*& head = state.freeLists[sizeClass];
        head = std::construct_at(static_cast<FreeBlock*>(block), FreeBlock{head});
        return;
    }
    ::operator delete(block, bytes);
}

std::size_t BytesInUse()
{
    return state.bytesInUse;
}

}  // namespace Ledra::ObjectPool
