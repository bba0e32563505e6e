/*
 * Checks helpers that cut a progress from 0 to 1 into equal slices, one per element, and call a
 * function with the elements. The call-all forms visit the whole array. The call-one forms take
 * the new progress and then the previous one, and visit what was passed or has changed.
 */
#include "game/systems/utils/array_utils.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Each element equals its index, so the recorded calls show which slices were visited.
const std::vector<int> kThree = {0, 1, 2};

TEST(ArrayUtils, FloatCallAllSpreadsTheProgressOverTheSlices) {
    std::vector<std::pair<int, float>> calls;
    // 0.5 of three slices is 1.5: the first is full, the second half done, the third untouched.
    ArrayUtils::percentage_array_float_call_all(kThree, 0.5f,
                                                [&](int e, float p) { calls.emplace_back(e, p); });
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FLOAT_EQ(calls[0].second, 1.0f);
    EXPECT_FLOAT_EQ(calls[1].second, 0.5f);
    EXPECT_FLOAT_EQ(calls[2].second, 0.0f);
}

TEST(ArrayUtils, FloatCallOneVisitsTheSlicesPassedAndStopsAtTheLastElement) {
    std::vector<int> visited;
    auto record = [&](int e, float) { visited.push_back(e); };
    ArrayUtils::percentage_array_float_call_one(kThree, 0.4f, 0.4f, record);
    EXPECT_TRUE(visited.empty());
    // From 0.1 to 0.5 is from 0.3 to 1.5 in slices, so slices 0 and 1 are visited.
    ArrayUtils::percentage_array_float_call_one(kThree, 0.5f, 0.1f, record);
    EXPECT_EQ(visited, (std::vector<int>{0, 1}));
    visited.clear();
    // 1.0 would be slice 3, past the end, and is held at index 2. 0.7 lies there already, at 2.1,
    // so one element is visited.
    ArrayUtils::percentage_array_float_call_one(kThree, 1.0f, 0.7f, record);
    EXPECT_EQ(visited, std::vector<int>{2});
}

TEST(ArrayUtils, BooleanCallOneCallsOnlyElementsWhoseTestChanged) {
    std::vector<std::pair<int, bool>> calls;
    auto record = [&](int e, bool on) { calls.emplace_back(e, on); };
    // The shares go from 0.6, 0, 0 to 1, 1, 0.7. Element 0 passes at both and is not called.
    ArrayUtils::percentage_boolean_call_one(kThree, 0.9f, 0.2f, record);
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    calls.clear();
    ArrayUtils::percentage_boolean_call_one(kThree, 0.0f, 1.0f, record);
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, false}}));
}

TEST(ArrayUtils, BooleanCallAllTestsEveryElementAndEmptyArraysDoNothing) {
    std::vector<bool> states;
    // The last argument is the share an element needs to count as on: 1, 0.5 and 0 are held
    // against 0.4.
    ArrayUtils::percentage_boolean_call_all(
        kThree, 0.5f, [&](int, bool on) { states.push_back(on); }, 0.4f);
    EXPECT_EQ(states, (std::vector<bool>{true, true, false}));
    int calls = 0;
    const std::vector<int> none;
    ArrayUtils::percentage_array_float_call_all(none, 0.5f, [&](int, float) { ++calls; });
    ArrayUtils::percentage_boolean_call_one(none, 0.5f, 0.0f, [&](int, bool) { ++calls; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
