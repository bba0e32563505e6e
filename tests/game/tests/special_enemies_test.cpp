/*
 * Runs the special enemies scene on a full audio world and reads the scene's own counters to see
 * what it sent. One test lets the scene play by itself for about twenty seconds, the other drives
 * it with key presses.
 */
#include "game/tests/special_enemies.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/chaser/enemy_chaser.h"
#include "game/elements/enemy/statue/enemy_fake_ivo_statue.h"
#include "game/elements/enemy/tucano/ai_tucano_challenge.h"
#include "game/elements/player/player.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

struct SpecialEnemiesTest : testing::Test {
    LogCapture log;
    AudioWorld audio;
    // Bound to the tree inside the audio world, so it must stay declared after it.
    eng::SceneTree& tree = audio.tree;
    SpecialEnemiesScene* scene = nullptr;

    // The audio world starts before the scene enters the tree; a failed assertion here keeps the
    // test body from running.
    void SetUp() override {
        audio.start();
        tree.change_scene(eng::load<eng::PackedScene>(SpecialEnemiesScene::SCENE_PATH)->instantiate());
        tree.step_frames(1);
        scene = dynamic_cast<SpecialEnemiesScene*>(tree.get_current_scene());
        ASSERT_NE(scene, nullptr);
    }
    // Moves the clock before each frame, 17 ms at a time, so 60 frames make 1.02 s.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            audio.advance_msec(17);
            tree.step_frames(1);
        }
    }
    void press(eng::Key key) {
        eng::InputEventKey event;
        event.keycode = key;
        event.pressed = true;
        tree.push_input(event);
    }
};

TEST_F(SpecialEnemiesTest, TwentySecondsOfHuntersThrowersAndHiddenEnemiesPassWithoutAProblem) {
    play(60);
    ASSERT_NE(Player::instance.get(), nullptr);
    EXPECT_EQ(Player::instance.get()->currentTouches.size(), 1u) << "the scripted finger is down";
    // With the 60 frames above this makes 1200, or 20.4 s on the clock.
    play(1140);
    EXPECT_GE(scene->toucans_sent, 3);
    EXPECT_GE(scene->catapults_sent, 2);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(SpecialEnemiesTest, KeysStartTheChallengeAndTurnOnAStatue) {
    play(30);
    press(eng::Key::C);
    press(eng::Key::T);
    play(2);
    EXPECT_EQ(scene->challenges, 1);
    EXPECT_EQ(scene->statues_turned, 1);
    // The loop checks nothing when no toucan is found, so the challenge count above is what shows
    // that one started.
    for (const AI_Tucano_Challenge* toucan : scene->find_children_of_type<AI_Tucano_Challenge>(false))
        EXPECT_TRUE(toucan->is_in_challenge());
}

}  // namespace
