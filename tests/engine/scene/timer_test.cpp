/*
 * Runs a repeating and a one-shot timer side by side in a stepped tree, then checks which parts of
 * a timer's state a copy takes over.
 */
#include "engine/scene/timer.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(Timer, RepeatsUnlessOneShotAndStopsWithItsNodeWhilePaused) {
    SceneTree tree;
    auto repeating_timer = std::make_unique<Timer>();
    repeating_timer->wait_time = 0.25;
    repeating_timer->autostart = true;
    auto* repeating = tree.get_root()->add_child(std::move(repeating_timer));
    auto* once = tree.get_root()->add_new<Timer>();
    once->one_shot = true;
    once->start(0.1);
    int repeats = 0;
    int onces = 0;
    repeating->timeout.connect([&] { ++repeats; });
    once->timeout.connect([&] { ++onces; });
    tree.step_frames(60);
    // The wait of 0.25 s fits four times into the second that 60 frames make up, while the
    // one-shot fires at 0.1 s and stops itself.
    EXPECT_EQ(repeats, 4);
    EXPECT_EQ(onces, 1);
    EXPECT_TRUE(once->is_stopped());
    tree.set_paused(true);
    tree.step_frames(60);
    EXPECT_EQ(repeats, 4);
}

TEST(Timer, ACopyTakesEverySettingButIsStopped) {
    Timer timer;
    timer.wait_time = 2.0;
    timer.one_shot = true;
    timer.autostart = true;
    timer.set_process_callback(Timer::ProcessCallback::Physics);
    timer.set_paused(true);
    // Started while paused: the two states are separate, so the timer is not stopped although it
    // is held. The copy takes the pause flag as a setting but not the running countdown, hence its
    // time left of 0.
    timer.start();
    Timer copy(timer);
    EXPECT_FALSE(timer.is_stopped());
    EXPECT_TRUE(copy.is_stopped());
    EXPECT_EQ(copy.get_time_left(), 0.0);
    EXPECT_EQ(copy.wait_time, 2.0);
    EXPECT_TRUE(copy.one_shot);
    EXPECT_TRUE(copy.autostart);
    EXPECT_EQ(copy.get_process_callback(), Timer::ProcessCallback::Physics);
    EXPECT_TRUE(copy.is_paused());
}
