#pragma once

#include <cstddef>

namespace Report {

// The memory of views. A long table makes and destroys a few views for each of its cells, page
// after page: a freed block is kept, per thread and size, for the next view of that size
// instead of going back to the heap, up to a bound per size.
class ViewPool
{
public:
    // The blocks kept per size; views larger than a kilobyte are not kept.
    static constexpr std::size_t kKeptPerSize = 1024;
    static constexpr std::size_t kLargestKept = 1024;

    static void *Allocate(std::size_t size);
    // size is the one given to Allocate.
    static void Release(void *block, std::size_t size);
    // The blocks this thread keeps of the size (for tests).
    static std::size_t KeptBlocks(std::size_t size);
};

} // namespace Report
