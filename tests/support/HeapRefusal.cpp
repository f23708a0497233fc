/*
 * Replaces the program's array new and delete, so that a test can have an array allocation of a
 * chosen size fail.
 */
#include "tests/support/HeapRefusal.h"

#include <cstdlib>
#include <new>

namespace Testing {
namespace {

std::size_t refusedBytes = 0;

}  // namespace

void RefuseNextArrayOf(std::size_t bytes)
{
    refusedBytes = bytes;
}

}  // namespace Testing

void* operator new[](std::size_t bytes)
{
    if (bytes != 0 && bytes == Testing::refusedBytes) {
        // Cleared before the throw, so one request is refused and the next of that size succeeds.
        Testing::refusedBytes = 0;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    throw std::bad_alloc();
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*bytes*/) noexcept
{
    std::free(memory);
}
