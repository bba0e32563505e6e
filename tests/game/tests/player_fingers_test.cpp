/*
 * Lets the player fingers scene run its own script and samples it twice: once while a finger is
 * held down and once after it has lifted. No input is pushed from here.
 */
#include "game/tests/player_fingers.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "game/elements/player/player.h"
#include "game/tests/player_fingers_shot.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

TEST(PlayerFingersScene, ItsScriptedTapAndHoldFireAndTenSecondsPassWithoutAProblem) {
    LogCapture log;
    AudioWorld audio;
    audio.start();
    eng::SceneTree& tree = audio.tree;
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            audio.advance_msec(17);
            tree.step_frames(1);
        }
    };
    tree.change_scene(eng::load<eng::PackedScene>(PlayerFingersScene::SCENE_PATH)->instantiate());
    // 150 frames are 2.5 s; with the 450 played later the run comes to 600 frames, or ten seconds.
    play(150);
    const Player* player = Player::instance.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->currentTouches.size(), 1u);
    EXPECT_EQ(player->get_tap_bar(), 0.0f) << "the scripted tap paid";
    auto* scene = dynamic_cast<PlayerFingersScene*>(tree.get_current_scene());
    ASSERT_NE(scene, nullptr);
    // The shots are searched for from the topmost node rather than from the scene.
    EXPECT_FALSE(scene->get_topmost_node()->find_children_of_type<PlayerFingersShot>(false).empty());
    play(450);
    EXPECT_TRUE(player->currentTouches.empty());
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

}  // namespace
