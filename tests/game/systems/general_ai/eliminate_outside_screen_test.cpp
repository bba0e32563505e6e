/*
 * Checks that a watcher placed under an enemy frees it after twenty seconds of being stopped in
 * total, provided the enemy has run before. The tests switch the enemy's process mode, step time
 * and look at a weak pointer to see whether it still exists.
 */
#include "game/systems/general_ai/eliminate_outside_screen.h"

#include <gtest/gtest.h>

#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

// An enemy and its watcher; the enemy can be stopped the way an off-screen enabler stops it.
struct WatcherTest : testing::Test {
    WatcherTest() {
        enemy = tree.get_root()->add_new<eng::Node3D>("Enemy");
        watcher = enemy->add_new<EliminateOutsideScreen>("Watcher");
        alive = enemy;
    }
    void set_running(bool running) {
        enemy->set_process_mode(running ? eng::Node::ProcessMode::Inherit : eng::Node::ProcessMode::Disabled);
    }
    void step_seconds(double seconds) { tree.step_frames(int(seconds * 60.0 + 0.5)); }
    eng::SceneTree tree;
    eng::Node3D* enemy = nullptr;
    EliminateOutsideScreen* watcher = nullptr;
    eng::Weak<eng::Node3D> alive;  // null once the enemy is freed
};

TEST_F(WatcherTest, StoppedStretchesAddUpToTwentySecondsAfterTheEnemyRan) {
    step_seconds(3.0);
    // Two stretches of 9 s and the final 2.5 s make 20.5 s. The 5 s of running after each stretch
    // neither add to the sum nor reset it.
    for (int stretch = 0; stretch < 2; ++stretch) {
        set_running(false);
        step_seconds(9.0);
        ASSERT_NE(alive.get(), nullptr);
        set_running(true);
        step_seconds(5.0);
    }
    set_running(false);
    step_seconds(2.5);
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(WatcherTest, AnEnemyThatNeverRanIsNeverFreed) {
    set_running(false);
    step_seconds(40.0);
    EXPECT_NE(alive.get(), nullptr);
}

TEST_F(WatcherTest, NothingCountsWhileTheGameIsPaused) {
    // The enemy must run first, or it would survive for the wrong reason.
    step_seconds(3.0);
    set_running(false);
    tree.set_paused(true);
    step_seconds(40.0);
    tree.set_paused(false);
    // Only these 19 s count; with the 40 paused ones the enemy would be gone.
    step_seconds(19.0);
    EXPECT_NE(alive.get(), nullptr);
}

}  // namespace
