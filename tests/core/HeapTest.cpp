#include "standin/core/Heap.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Heap, RunsOnItsOwnHeapExactlyWhenBuiltSo)
{
    // Its settings are read from a symbol the allocator must find as it starts; a build that loses it would
    // run on small pages without a word.
    EXPECT_EQ(Standin::Heap::IsOwnHeap(), static_cast<bool>(CONVEYRA_OWN_HEAP_EXPECTED));
}

TEST(Heap, CountsTheBlocksThatLive)
{
    constexpr std::size_t Bytes = std::size_t{3} << 20;
    const std::size_t before = Standin::Heap::BytesInUse();
    auto block = std::make_unique<char[]>(Bytes);
    block[Bytes - 1] = 1;
    EXPECT_GE(Standin::Heap::BytesInUse(), before + Bytes);
    block.reset();
    EXPECT_LT(Standin::Heap::BytesInUse(), before + Bytes);
}

}  // namespace
