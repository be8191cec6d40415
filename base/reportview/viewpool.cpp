/*
 * Recycles small blocks through per-thread free lists, one list for each 16-byte size step.
 * Release pushes a block onto the list its size maps to and Allocate pops from the same list, so
 * no lock is taken. The heap serves empty or full lists, sizes of zero or above the limit, and
 * threads whose lists are already destroyed.
 */
#include "base/reportview/viewpool.h"

#include <new>

namespace Report {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = ViewPool::kLargestKept;
constexpr std::size_t kSizes = kLargest / kGrain;

// The link is stored inside the freed block itself, so keeping it costs no extra memory.
struct Block
{
    Block *next;
};

// Set once the thread's lists are destroyed: a view destroyed after them goes to the heap.
thread_local bool t_listsGone = false;

struct Lists
{
    Block *heads[kSizes] = {};
    std::size_t counts[kSizes] = {};

    ~Lists()
    {
        t_listsGone = true;
        for (std::size_t i = 0; i < kSizes; ++i) {
            while (Block *block = heads[i]) {
                heads[i] = block->next;
                ::operator delete(block);
            }
        }
    }
};

thread_local Lists t_lists;

std::size_t SizeIndex(std::size_t size)
{
    // Sizes 33 to 48 share index 2: 40 gives 55 / 16 - 1 = 2. Zero would wrap around, so callers
    // exclude it first.
    return (size + kGrain - 1) / kGrain - 1;
}

} // namespace

void *ViewPool::Allocate(std::size_t size)
{
    if (size == 0 || size > kLargest)
        return ::operator new(size);
    const std::size_t index = SizeIndex(size);
    if (!t_listsGone) {
        Lists &lists = t_lists;
        if (Block *block = lists.heads[index]) {
            lists.heads[index] = block->next;
            --lists.counts[index];
            return block;
        }
    }
    // Rounded up to the full step, as a later request for any size of this index may get the
    // block.
    return ::operator new((index + 1) * kGrain);
}

void ViewPool::Release(void *block, std::size_t size)
{
    if (!block)
        return;
    if (size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = SizeIndex(size);
    if (!t_listsGone) {
        Lists &lists = t_lists;
        if (lists.counts[index] < kKeptPerSize) {
            auto *kept = static_cast<Block *>(block);
            kept->next = lists.heads[index];
            lists.heads[index] = kept;
            ++lists.counts[index];
            return;
        }
    }
    ::operator delete(block);
}

std::size_t ViewPool::KeptBlocks(std::size_t size)
{
    if (size == 0 || size > kLargest || t_listsGone)
        return 0;
    return t_lists.counts[SizeIndex(size)];
}

} // namespace Report
