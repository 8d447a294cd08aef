#include "engine/core/memory.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/sanitizers.h"

namespace fw {
namespace {

constexpr size_t kBlockBytes = 4096;
constexpr size_t kBlocks =
    16384;  // 64 MiB in blocks small enough to come from the heap, not from a mapping of their own
constexpr double kMegabytes = double(kBlockBytes * kBlocks) / (1024 * 1024);

/// Each block written, so that its pages are resident.
std::vector<std::unique_ptr<char[]>> TouchedBlocks() {
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlockBytes);
        for (size_t at = 0; at < kBlockBytes; at += 512) block[at] = 1;
    }
    return blocks;
}

TEST(Memory, CountsTheHeapAndGivesFreedPagesBack) {
    if (kAddressSanitized) GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
    const MemoryUse before = MeasureMemory();
    EXPECT_GT(before.resident, 1);
    EXPECT_GE(before.heapHeld, before.heapInUse);

    std::vector<std::unique_ptr<char[]>> blocks = TouchedBlocks();
    const MemoryUse filled = MeasureMemory();
    EXPECT_GT(filled.heapInUse - before.heapInUse, 0.95 * kMegabytes);
    EXPECT_GT(filled.resident - before.resident, 0.95 * kMegabytes);

    // All but the last block, so that the freed space lies below one in use and the heap cannot simply shrink.
    for (size_t index = 0; index + 1 < kBlocks; ++index) blocks[index].reset();
    const MemoryUse freed = MeasureMemory();
    EXPECT_LT(freed.heapInUse - before.heapInUse, 0.05 * kMegabytes);
    ReturnFreedMemory();
    const MemoryUse returned = MeasureMemory();
    EXPECT_LT(returned.resident, freed.resident - 0.9 * kMegabytes);
}

}  // namespace
}  // namespace fw
