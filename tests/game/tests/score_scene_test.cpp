/*
 * Sweeps a finger over the cubes of the score scene, then waits past the time limit, checking the
 * score and the overtime display along the way. The score is read from the shared manager and the
 * display from the HUD in the scene, so both sides of the change to overtime are covered.
 */
#include "game/tests/score_scene.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/score/score_hud.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

TEST(ScoreSceneTest, CutCubesPayAndOvertimeComesAfterTheLimitWithoutAnError) {
    LogCapture log;
    AudioWorld audio;
    audio.start();
    eng::SceneTree& tree = audio.tree;
    // The real-time clock, which the cubes' immunity windows read, keeps pace with the frames.
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            audio.advance_msec(17);
            tree.step_frames(1);
        }
    };
    tree.change_scene(eng::load<eng::PackedScene>(ScoreScene::SCENE_PATH)->instantiate());
    tree.step_frames(2);
    const LevelCameraController* rig = LevelCameraController::instance.get();
    ASSERT_NE(rig, nullptr);
    // Sweep the blade across the field and back, row by row.
    tree.push_input(
        eng::InputEventScreenTouch(0, rig->world_to_viewport_position(eng::Vector3(-5, 0, -4)), true));
    for (int pass = 0; pass < 8; ++pass) {
        const float z = -4.0f + float(pass);
        for (int step = 0; step <= 40; ++step) {
            // Even passes run from -5 to 5 and odd ones back, since 40 steps of 0.25 make 10. Pass
            // 0 ends at x = 5 and pass 1 starts there one row further, so the blade never jumps
            // across the field.
            const float x = (pass % 2 == 0 ? -5.0f : 5.0f) + (pass % 2 == 0 ? 0.25f : -0.25f) * float(step);
            const eng::Vector2 at = rig->world_to_viewport_position(eng::Vector3(x, 0, z));
            tree.push_input(eng::InputEventScreenDrag(0, at, eng::Vector2()));
            play(1);
        }
    }
    tree.push_input(eng::InputEventKey(eng::Key::H, true));
    play(240);
    ScoreManager* manager = ScoreManager::instance.get();
    ASSERT_NE(manager, nullptr);
    EXPECT_GT(manager->get_current_score(), 10 * 10);
    auto* hud = tree.get_current_scene()->find_child_of_type<ScoreHUD>();
    ASSERT_NE(hud, nullptr);
    // The sweep took 8 x 41 = 328 frames and the wait 240, about 9.5 s together, so this holds
    // only while the limit is longer than that.
    EXPECT_FALSE(hud->_overtime_animation.get()->is_set_to_on());
    // Plays the whole limit on top of the time already spent, which carries the run past it.
    play(int(ScoreScene::SCORE_MAX_SECONDS * 60));
    EXPECT_TRUE(manager->get_is_in_overtime());
    EXPECT_TRUE(hud->_overtime_animation.get()->is_set_to_on());
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

}  // namespace
