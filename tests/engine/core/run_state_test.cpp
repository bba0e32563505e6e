/*
 * Checks that state wrapped in RunState stays with its own object: copying the holder gives a
 * fresh default, and assigning leaves the target's state alone.
 */
#include "engine/core/run_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace eng;

namespace {

struct Cache {
    bool dirty = true;
    std::vector<int> values;
};

struct Holder {
    int setting = 0;
    RunState<Cache> cache;
    // A unique_ptr cannot be copied, so Holder is copyable only because RunState does not copy
    // what it wraps.
    RunState<std::unique_ptr<int>> owned;
};

}  // namespace

TEST(RunState, CopiesStartFreshAndAssignmentKeepsTheTargetsOwn) {
    Holder original;
    original.setting = 3;
    original.cache->dirty = false;
    original.cache->values = {1, 2};
    *original.owned = std::make_unique<int>(5);

    Holder copy(original);
    EXPECT_EQ(copy.setting, 3);
    EXPECT_TRUE(copy.cache->dirty);
    EXPECT_TRUE(copy.cache->values.empty());
    EXPECT_EQ(*copy.owned, nullptr);

    copy.cache->values = {9};
    // Only setting is taken over; the cache keeps its 9.
    copy = original;
    EXPECT_EQ(copy.cache->values, std::vector<int>{9});
    EXPECT_EQ(original.cache->values, (std::vector<int>{1, 2}));
    ASSERT_NE(*original.owned, nullptr);
    EXPECT_EQ(**original.owned, 5);
}
