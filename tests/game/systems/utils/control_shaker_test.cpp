/*
 * Drives a shaker with a hand-set clock and checks how far it strays from its parent's origin.
 * Ticks come from now_usec, so time stands still unless a test advances it, apart from the frames
 * being stepped.
 */
#include "game/systems/utils/control_shaker.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct ControlShakerTest : testing::Test {
    eng::SceneTree tree;
    std::uint64_t now_usec = 0;
    ControlShaker* shaker = tree.get_root()->add_new<ControlShaker>();

    ControlShakerTest() {
        eng::Time::set_ticks_source([this] { return now_usec; });
    }
    // The tick source captures this, so it has to be replaced before the fixture is destroyed.
    ~ControlShakerTest() override { eng::Time::set_ticks_source({}); }
};

TEST_F(ControlShakerTest, ItTremblesWithinItsAmplitudeAroundItsParentsOrigin) {
    float widest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        now_usec += 16667;
        tree.step_frames(1);
        const float distance = shaker->get_position().length();
        EXPECT_LE(distance, 10.0f + 1e-4f);
        widest = std::max(widest, distance);
    }
    // Without this lower bound a shaker that never moved would pass too.
    EXPECT_GT(widest, 5.0f);
}

TEST_F(ControlShakerTest, ItRestsAtZeroWithNoRatioOrWhenDisabled) {
    // A non-zero start shows that a ratio of 0 actively writes the origin instead of just skipping
    // the update.
    shaker->set_position(eng::Vector2(3, 3));
    shaker->set_shake_amplitude_ratio(0.0f);
    tree.step_frames(1);
    EXPECT_EQ(shaker->get_position(), eng::Vector2());
    shaker->set_shake_amplitude_ratio(1.0f);
    shaker->enabled = false;
    now_usec = 50000;
    tree.step_frames(1);
    EXPECT_EQ(shaker->get_position(), eng::Vector2());
}

}  // namespace
