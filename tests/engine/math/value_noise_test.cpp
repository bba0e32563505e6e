#include "engine/math/value_noise.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

TEST(ValueNoise, StaysInRangeIsSmoothAndFollowsItsSeed) {
    const ValueNoise noise(7, 0.1f);
    float lowest = 1;
    float highest = -1;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 50; ++j) {
            const float x = float(i) * 0.37f - 20;
            const float y = float(j) * 0.53f - 10;
            const float v = noise.get_noise_2d(x, y);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            // A step of 0.01 in x (a thousandth of a cell) moves the value very little.
            EXPECT_LT(std::abs(noise.get_noise_2d(x + 0.01f, y) - v), 0.01f);
        }
    }
    EXPECT_GE(lowest, -1.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, -0.5f);  // it uses its range, not just values near 0
    EXPECT_GT(highest, 0.5f);
    EXPECT_EQ(ValueNoise(7, 0.1f).get_noise_2d(3.3f, 4.4f), noise.get_noise_2d(3.3f, 4.4f));
    EXPECT_NE(ValueNoise(8, 0.1f).get_noise_2d(3.3f, 4.4f), noise.get_noise_2d(3.3f, 4.4f));
}
