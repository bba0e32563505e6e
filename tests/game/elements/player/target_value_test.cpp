/*
 * Checks that a value moves by speed times frame time and stops exactly at its target, upward and
 * downward.
 */
#include "game/elements/player/target_value.h"

#include <gtest/gtest.h>

namespace {

TEST(TargetValue, MovesTowardTheTargetAtItsSpeedsWithoutPassingIt) {
    TargetValue rising(1.0f);
    rising.up_velocity = 4.0f;
    float v = 0.0f;
    // Each call adds 4 × 0.1 = 0.4, so the third would reach 1.2 and is held at 1.
    const float expected[] = {0.4f, 0.8f, 1.0f, 1.0f};
    for (float e : expected) {
        v = rising.target_value(v, 0.1f);
        EXPECT_FLOAT_EQ(v, e);
    }
    TargetValue falling;
    falling.down_velocity = 2.0f;
    EXPECT_FLOAT_EQ(falling.target_value(1.0f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(falling.target_value(0.1f, 0.25f), 0.0f);
    EXPECT_EQ(rising.to_string(), "1");
}

}  // namespace
