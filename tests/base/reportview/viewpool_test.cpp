#include "base/reportview/viewpool.h"

#include "base/reportview/textview.h"
#include "report/textnode.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using Report::ViewPool;

namespace {

// A size no view of the library has, so that the library's own views leave its list alone.
constexpr std::size_t kOddSize = 1000;

TEST(ViewPool, AFreedBlockServesTheNextBlockOfItsSize)
{
    void *first = ViewPool::Allocate(kOddSize);
    void *other = ViewPool::Allocate(kOddSize - 100);
    const std::size_t kept = ViewPool::KeptBlocks(kOddSize);
    ViewPool::Release(first, kOddSize);
    ViewPool::Release(other, kOddSize - 100);
    EXPECT_EQ(ViewPool::KeptBlocks(kOddSize), kept + 1);
    // Sizes rounded to the same grain share blocks; another size has its own.
    EXPECT_EQ(ViewPool::Allocate(kOddSize - 3), first);
    EXPECT_EQ(ViewPool::Allocate(kOddSize - 100), other);
    EXPECT_EQ(ViewPool::KeptBlocks(kOddSize), kept);
    ViewPool::Release(first, kOddSize - 3);
    ViewPool::Release(other, kOddSize - 100);
}

TEST(ViewPool, KeepsABoundedNumberOfBlocksAndNoLargeOnes)
{
    std::vector<void *> blocks;
    for (std::size_t i = 0; i < ViewPool::kKeptPerSize + 10; ++i)
        blocks.push_back(ViewPool::Allocate(kOddSize));
    for (void *block : blocks)
        ViewPool::Release(block, kOddSize);
    EXPECT_EQ(ViewPool::KeptBlocks(kOddSize), ViewPool::kKeptPerSize);

    const std::size_t large = ViewPool::kLargestKept + 1;
    void *block = ViewPool::Allocate(large);
    ViewPool::Release(block, large);
    EXPECT_EQ(ViewPool::KeptBlocks(large), 0u);
}

TEST(ViewPool, ViewsTakeTheirMemoryFromThePoolOfTheirThread)
{
    Report::TextNode node(QStringLiteral("text"));
    auto *view = new Report::TextView(&node, nullptr, nullptr);
    void *const address = view;
    const std::size_t kept = ViewPool::KeptBlocks(sizeof(Report::TextView));
    delete view;
    EXPECT_EQ(ViewPool::KeptBlocks(sizeof(Report::TextView)), kept + 1);
    auto *again = new Report::TextView(&node, nullptr, nullptr);
    EXPECT_EQ(static_cast<void *>(again), address);
    // A view destroyed on another thread goes to that thread's blocks, freed when it ends.
    std::thread([again] { delete again; }).join();
    EXPECT_EQ(ViewPool::KeptBlocks(sizeof(Report::TextView)), kept);
}

} // namespace
