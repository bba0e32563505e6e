/*
 * Opens the HUD scene in an audio world, pushes its keys one after another and checks where the
 * HUD's animations end up. The boss bar is checked on its own after the first key, before the
 * later keys change the HUD further.
 */
#include "game/tests/hud_scene.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/ui/hud/hud.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

TEST(HudSceneTest, EveryKeyPlaysItsPartWithoutAnError) {
    LogCapture log;
    AudioWorld audio;
    audio.start();
    eng::SceneTree& tree = audio.tree;
    tree.change_scene(eng::load<eng::PackedScene>(HudTestScene::SCENE_PATH)->instantiate());
    tree.step_frames(3);
    HUD* hud = HUD::instance.get();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->is_visible());
    tree.push_input(eng::InputEventKey(eng::Key::B, true));
    tree.step_frames(60);
    EXPECT_LT(hud->_boss_progress.get()->get_value(), 1.0);
    // Each key is pressed and released and then gets 30 frames, so the ten entries take 300
    // frames. S comes twice, once before H and once after it.
    for (eng::Key key : {eng::Key::Num1, eng::Key::Num2, eng::Key::Num3, eng::Key::Num4, eng::Key::Num5,
                         eng::Key::K, eng::Key::L, eng::Key::S, eng::Key::H, eng::Key::S}) {
        tree.push_input(eng::InputEventKey(key, true));
        tree.push_input(eng::InputEventKey(key, false));
        tree.step_frames(30);
    }
    EXPECT_TRUE(hud->_boss_hud_animation.get()->is_set_to_off());
    EXPECT_EQ(hud->_level_show_animation.get()->get_current_animation(), "show");
    // Runs 600 more frames so that problems logged late also reach the final check.
    tree.step_frames(600);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

}  // namespace
