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

/// Fresh blocks of one size class come from a run of their own, so that objects of a kind made one after
/// another, such as the records of a network, lie side by side. A chunk is a whole number of runs.
constexpr std::size_t RunBytes = std::size_t{64} << 10;
static_assert(ChunkBytes % RunBytes == 0 && RunBytes % CacheLine == 0);

struct Run {
    std::byte* unused = nullptr;
    std::byte* end = nullptr;
};

/// Plain data, so that objects freed while the program ends still find it. The chunks are never unmapped:
/// a freed block serves the next object of its size.
struct State {
    std::array<FreeBlock*, ClassCount> freeLists{};
    std::array<Run, ClassCount> runs{};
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

/// Moves the run's unused space on to the next cache line. The gap serves as a free block of its own size.
void SkipToCacheLine(Run& run)
{
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(run.unused) % CacheLine;
    if (offset == 0) return;
    const std::size_t gap = CacheLine - offset;
    FreeBlock*& head = state.freeLists[ClassOf(gap)];
    head = std::construct_at(reinterpret_cast<FreeBlock*>(run.unused), FreeBlock{head});
    run.unused += gap;
}

Run NewRun()
{
    if (state.unused == state.chunkEnd) {
        state.unused = MapChunk();
        state.chunkEnd = state.unused + ChunkBytes;
    }
    std::byte* start = state.unused;
    state.unused += RunBytes;
    return {start, start + RunBytes};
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
            Run& run = state.runs[sizeClass];
            // A run ends on a cache line, so that the gap always fits.
            if (rounded > LineAlignedAbove && run.unused) SkipToCacheLine(run);
            // What is left of the old run, less than the block, stays unused.
            if (run.end - run.unused < static_cast<std::ptrdiff_t>(rounded)) run = NewRun();
            block = run.unused;
            run.unused += rounded;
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
