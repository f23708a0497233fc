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

/// The chunks that the pool keeps track of, so that it can cut runs from them again: 8 GB.
constexpr std::size_t MaxChunks = 4096;

/// Plain data, so that objects freed while the program ends still find it. The chunks are never unmapped:
/// a freed block serves the next object of its size, and once every block is free, the pool cuts its runs
/// from its first chunk again.
struct State {
    std::array<FreeBlock*, ClassCount> freeLists{};
    std::array<Run, ClassCount> runs{};
    std::byte* unused = nullptr;
    std::byte* chunkEnd = nullptr;
    std::size_t bytesInUse = 0;
    std::array<std::byte*, MaxChunks> chunks{};
    std::size_t chunkCount = 0;
    /// The chunk that runs are cut from after the current one.
    std::size_t nextChunk = 0;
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

/// With no block in use, the free lists hold every block in the order it was freed, and a model made anew
/// would take its blocks from them in that order, all over the memory of the one before. Forgetting them, the
/// pool cuts the new model's blocks from its chunks again as they come, side by side.
void StartAfresh()
{
    state.freeLists = {};
    state.runs = {};
    state.unused = state.chunkEnd = nullptr;
    state.nextChunk = 0;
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

std::byte* NextChunk()
{
    if (state.nextChunk < state.chunkCount) return state.chunks[state.nextChunk++];
    std::byte* chunk = MapChunk();
    if (state.chunkCount < MaxChunks) {
        state.chunks[state.chunkCount++] = chunk;
        state.nextChunk = state.chunkCount;
    }
    return chunk;
}

Run NewRun()
{
    if (state.unused == state.chunkEnd) {
        state.unused = NextChunk();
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
        if (state.bytesInUse == 0) return StartAfresh();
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
