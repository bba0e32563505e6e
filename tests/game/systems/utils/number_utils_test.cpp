/*
 * Checks evenly spread numbers with both ends included: the step is (max - min) / (count - 1), or
 * 0.5 for three from 0 to 1.
 */
#include "game/systems/utils/number_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberUtils, EquallySeparatedNumbersEndAtMaxOrGiveTheMiddle) {
    EXPECT_EQ(NumberUtils::get_equally_separated_numbers(0, 1, 3), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(NumberUtils::get_equally_separated_numbers(0, 1, 1), std::vector<float>{0.5f});
    // A count of 0 still gives one number, the middle, so the result is not empty.
    EXPECT_EQ(NumberUtils::get_equally_separated_numbers(0, 1, 0), std::vector<float>{0.5f});
    EXPECT_EQ(NumberUtils::get_equally_separated_numbers(-2, 2, 2), (std::vector<float>{-2.0f, 2.0f}));
}

}  // namespace
