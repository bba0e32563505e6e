/*
 * Loads the enemy framework scene into the audio world's tree and checks that it runs on without
 * logged problems. After SetUp has resolved the scene, both tests spend its time through play(),
 * which moves the audio clock and the tree forward together. One test leaves the scene to its own
 * script and reads its counters; the other pushes keys and reads the state that follows.
 */
#include "game/tests/enemy_framework.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_stat_visualizer.h"
#include "game/systems/projectile/proj_enemy_basic_global.h"
#include "game/tests/enemy_framework_walker.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

struct EnemyFrameworkTest : testing::Test {
    // Declared before the audio world, so the capture is constructed first and destroyed last;
    // tree refers into audio and has to come after it.
    LogCapture log;
    AudioWorld audio;
    eng::SceneTree& tree = audio.tree;
    EnemyFrameworkScene* scene = nullptr;

    void SetUp() override {
        audio.start();
        tree.change_scene(eng::load<eng::PackedScene>(EnemyFrameworkScene::SCENE_PATH)->instantiate());
        tree.step_frames(1);
        scene = dynamic_cast<EnemyFrameworkScene*>(tree.get_current_scene());
        ASSERT_NE(scene, nullptr);
    }
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            audio.advance_msec(17);
            tree.step_frames(1);
        }
    }
    // The longest wind arrow on the field, as the stretch of its forward axis.
    float longest_arrow() const {
        // Stays 0 when the scene has no arrows, so missing arrows fail the lower bound in the
        // first test.
        float longest = 0.0f;
        for (const PlayerStatVisualizer* arrow : scene->find_children_of_type<PlayerStatVisualizer>(true))
            longest = std::max(longest, arrow->get_basis().get_scale().z);
        return longest;
    }
};

TEST_F(EnemyFrameworkTest, FifteenSecondsOfWalkersShotsAndWindPassWithoutAProblem) {
    play(60);
    ASSERT_NE(Player::instance.get(), nullptr);
    EXPECT_EQ(Player::instance.get()->currentTouches.size(), 1u) << "the scripted finger is down";
    // A steady breeze stretches every arrow a little; the finger's push near it far more.
    EXPECT_GT(longest_arrow(), 0.3f);
    // 60 + 840 = 900 frames, fifteen seconds at 60 a second. The counters are checked as lower
    // bounds, so extra spawns do no harm.
    play(840);
    EXPECT_GE(scene->walkers_sent, 8);
    EXPECT_GE(scene->constellations_sent, 4);
    EXPECT_GE(scene->rings_fired, 9);
    EXPECT_TRUE(Player::instance.get()->currentTouches.empty()) << "the scripted finger lifted";
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(EnemyFrameworkTest, KeysReverseTheTaggedRingAndSetOffABlast) {
    const auto key = [&](eng::Key which) {
        eng::InputEventKey press;
        press.keycode = which;
        press.pressed = true;
        tree.push_input(press);
        play(1);
    };
    key(eng::Key::R);
    EXPECT_LT(ProjEnemyBasic_Global::get_data(EnemyFrameworkScene::PATTERN_TAG).speed_multiplier, 0.0f);
    key(eng::Key::R);
    EXPECT_GT(ProjEnemyBasic_Global::get_data(EnemyFrameworkScene::PATTERN_TAG).speed_multiplier, 0.0f);
    play(8);
    // Measured before the blast so the check is relative: with a breeze stretch of 0.4, the blast
    // has to push an arrow past 0.6.
    const float breeze_only = longest_arrow();
    key(eng::Key::B);
    play(4);
    EXPECT_EQ(scene->blasts, 1);
    EXPECT_GT(longest_arrow(), breeze_only + 0.2f);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

}  // namespace
