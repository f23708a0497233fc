#include "standin/database/ObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace Ledra;

struct Block {
    std::byte* start;
    std::size_t bytes;
    std::uint8_t mark;
};

void Fill(const Block& block)
{
    std::memset(block.start, block.mark, block.bytes);
}

bool Holds(const Block& block)
{
    for (std::size_t i = 0; i < block.bytes; ++i)
        if (block.start[i] != std::byte{block.mark}) return false;
    return true;
}

TEST(ObjectPool, BlocksOfEverySizeKeepTheirContentWhileOthersComeAndGo)
{
    // Every size class, its edges, and sizes beyond the largest; enough of them to fill more than one chunk.
    std::vector<Block> live;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t bytes = 1; bytes <= 600; bytes += 7) {
            for (int copy = 0; copy < 30; ++copy) {
                Block block{static_cast<std::byte*>(ObjectPool::Allocate(bytes)), bytes,
                            static_cast<std::uint8_t>(live.size() % 251 + 1)};
                const auto address = reinterpret_cast<std::uintptr_t>(block.start);
                ASSERT_EQ(address % alignof(std::max_align_t), 0u);
                // A block of more than two cache lines, such as a record, starts on a line.
                if (ObjectPool::IsOn && bytes > 128 && bytes <= 512) {
                    ASSERT_EQ(address % 64, 0u) << bytes << " bytes";
                }
                Fill(block);
                live.push_back(block);
            }
        }
        // Free every other block, so that the next round reuses them among blocks still held.
        std::vector<Block> kept;
        for (std::size_t i = 0; i < live.size(); ++i) {
            ASSERT_TRUE(Holds(live[i])) << live[i].bytes << " bytes";
            if (i % 2 == 0)
                ObjectPool::Free(live[i].start, live[i].bytes);
            else
                kept.push_back(live[i]);
        }
        live = std::move(kept);
    }
    for (const Block& block : live) {
        EXPECT_TRUE(Holds(block)) << block.bytes << " bytes";
        ObjectPool::Free(block.start, block.bytes);
    }
}

TEST(ObjectPool, BlocksOfOneSizeMadeOneAfterAnotherLieSideBySideOnlyWhenPooled)
{
    // A record's size, with blocks of other sizes made between. Blocks of this size that earlier tests freed
    // serve first; the last ones made are fresh, and only the end of a run may part two of them.
    constexpr std::size_t Bytes = 192;
    std::vector<Block> made;
    std::vector<Block> between;
    for (int i = 0; i < 3000; ++i) {
        made.push_back({static_cast<std::byte*>(ObjectPool::Allocate(Bytes)), Bytes, 1});
        for (const std::size_t bytes : {48, 320})
            between.push_back({static_cast<std::byte*>(ObjectPool::Allocate(bytes)), bytes, 2});
    }
    int besideTheLast = 0;
    for (std::size_t i = made.size() - 300; i < made.size(); ++i)
        if (made[i].start == made[i - 1].start + Bytes) ++besideTheLast;
    if (ObjectPool::IsOn) {
        EXPECT_GE(besideTheLast, 299);
    } else {
        // Under the address sanitizer each block comes from the heap between guards of its own, so that a
        // write past its end is caught rather than landing in its neighbour.
        EXPECT_EQ(besideTheLast, 0);
    }

    for (const Block& block : made) ObjectPool::Free(block.start, block.bytes);
    for (const Block& block : between) ObjectPool::Free(block.start, block.bytes);
}

TEST(ObjectPool, ABlockIsCountedOnceAndAFreedOneServesTheNextOfItsSize)
{
    // 97 to 112 bytes share a size class. Under the address sanitizer the block comes from the heap, whose
    // own figures count it, so the pool must not count it too.
    constexpr std::size_t ClassOf100Bytes = 112;
    const std::size_t counted = ObjectPool::IsOn ? ClassOf100Bytes : 0;
    const std::size_t before = ObjectPool::BytesInUse();

    void* first = ObjectPool::Allocate(100);
    EXPECT_EQ(ObjectPool::BytesInUse(), before + counted);
    ObjectPool::Free(first, 100);
    EXPECT_EQ(ObjectPool::BytesInUse(), before);

    void* second = ObjectPool::Allocate(110);
    EXPECT_EQ(ObjectPool::BytesInUse(), before + counted);
    if (ObjectPool::IsOn) {
        EXPECT_EQ(second, first);
    }
    ObjectPool::Free(second, 110);
    EXPECT_EQ(ObjectPool::BytesInUse(), before);
}

TEST(ObjectPool, OnceEveryBlockIsFreeTheNextAreMadeSideBySideAgain)
{
    // As when one model is let go and the next is built: the blocks freed first would otherwise serve last.
    constexpr std::size_t Bytes = 192;
    constexpr int Count = 1000;
    ASSERT_EQ(ObjectPool::BytesInUse(), 0u) << "the pool must hold nothing else for this test";
    const auto make = [] {
        std::vector<std::byte*> blocks;
        for (int i = 0; i < Count; ++i)
            blocks.push_back(static_cast<std::byte*>(ObjectPool::Allocate(Bytes)));
        return blocks;
    };
    const std::vector<std::byte*> first = make();
    for (std::byte* block : first) ObjectPool::Free(block, Bytes);
    EXPECT_EQ(ObjectPool::BytesInUse(), 0u);

    const std::vector<std::byte*> again = make();
    int besideTheLast = 0;
    for (std::size_t i = 1; i < again.size(); ++i)
        if (again[i] == again[i - 1] + Bytes) ++besideTheLast;
    if (ObjectPool::IsOn) {
        EXPECT_EQ(again.front(), first.front());
        // Only the end of a run may part two of them.
        EXPECT_GE(besideTheLast, Count - 1 - Count * static_cast<int>(Bytes) / (64 << 10) - 1);
    }
    for (std::byte* block : again) ObjectPool::Free(block, Bytes);
}

}  // namespace
