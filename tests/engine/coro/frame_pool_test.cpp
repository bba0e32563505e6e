/*
 * Exercises the allocator behind coroutine frames: how sizes round to blocks, how blocks are
 * aligned and kept apart, and how freed ones are handed out again. Blocks are returned with their
 * size, because the size decides which class a block goes back to. Each test frees what it
 * allocates.
 */
#include "engine/coro/frame_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

using namespace eng::detail;

namespace {

bool on_a_line(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % 64 == 0;
}

TEST(FramePool, BlocksAreWholeLinesUpToSixteenAndHeapBlocksBeyond) {
    struct Case {
        std::size_t size;
        std::size_t block;
    };
    // 65 bytes spill into a second 64-byte line and take 128; 1024 is exactly sixteen lines, and
    // 1025 is the first size left unrounded.
    for (const Case& c : {Case{1, 64}, Case{64, 64}, Case{65, 128}, Case{124, 128}, Case{1024, 1024},
                          Case{1025, 1025}, Case{5000, 5000}})
        EXPECT_EQ(frame_block_size(c.size), c.block) << c.size;
}

TEST(FramePool, PooledBlocksStartOnALineAndDoNotOverlap) {
    std::vector<std::pair<char*, std::size_t>> blocks;
    // Enough to run through more than one slab, in sizes of every class.
    for (int i = 0; i < 3000; ++i) {
        // 37 shares no factor with 1024, so the first 1024 passes go through every size from 1 to
        // 1024.
        const std::size_t size = 1 + static_cast<std::size_t>(i * 37) % 1024;
        auto* block = static_cast<char*>(allocate_frame(size));
        ASSERT_TRUE(on_a_line(block)) << size;
        std::memset(block, i & 0xff, size);
        blocks.emplace_back(block, size);
    }
    // Checked only after all blocks are filled, so a later block overlapping an earlier one would
    // have overwritten its byte pattern.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t b = 0; b < blocks[i].second; ++b)
            ASSERT_EQ(static_cast<unsigned char>(blocks[i].first[b]), i & 0xff) << "block " << i;
    for (auto [block, size] : blocks) free_frame(block, size);
}

TEST(FramePool, AFreedBlockIsReusedForItsSize) {
    void* first = allocate_frame(100);
    free_frame(first, 100);
    void* again = allocate_frame(120);  // the same two lines
    EXPECT_EQ(again, first);
    free_frame(again, 120);
}

TEST(FramePool, BlocksMadeOnOneThreadCanEndOnAnother) {
    std::vector<void*> made;
    std::thread loader([&] {
        for (int i = 0; i < 100; ++i) made.push_back(allocate_frame(200));
    });
    // The join must come before `made` is read, as the vector has no lock.
    loader.join();
    std::set<void*> distinct(made.begin(), made.end());
    EXPECT_EQ(distinct.size(), made.size());
    for (void* block : made) free_frame(block, 200);
    void* reused = allocate_frame(200);
    EXPECT_TRUE(distinct.contains(reused));
    free_frame(reused, 200);
}

TEST(FramePool, LargeFramesComeFromTheHeap) {
    void* block = allocate_frame(4096);
    std::memset(block, 1, 4096);
    free_frame(block, 4096);
}

}  // namespace
