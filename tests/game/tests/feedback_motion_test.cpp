/*
 * Drives the feedback scene with one dragged finger and two keys, and checks the vibration pulses,
 * the camera shake and the destruction of a node in that order. Input is pushed into the tree and
 * takes effect over the frames stepped after it, so each check follows its own steps.
 */
#include "game/tests/feedback_motion.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/utils/camera_shaker.h"
#include "game/systems/utils/destroyable.h"
#include "game/systems/vibration/vibration_manager.h"
#include "tests/support/log_capture.h"

namespace {

TEST(FeedbackMotionScene, PlaysWithAFingerAndItsKeysWithoutAnError) {
    LogCapture log;
    eng::SceneTree tree;
    int pulses = 0;
    VibrationManager::set_platform_vibrate([&](int, float) { ++pulses; });
    // The baseline is taken before the scene loads, so errors raised while loading count as well.
    const auto errors = eng::Log::error_count();
    tree.change_scene(eng::load<eng::PackedScene>(FeedbackMotionScene::SCENE_PATH)->instantiate());
    tree.step_frames(2);
    LevelCameraController* rig = LevelCameraController::instance.get();
    ASSERT_NE(rig, nullptr);
    const eng::Vector2 from = rig->world_to_viewport_position(eng::Vector3(-2, 0, 2));
    tree.push_input(eng::InputEventScreenTouch(0, from, true));
    // Sixty moves of 5 pixels end at from + 300, the point where the finger lifts below.
    for (int i = 1; i <= 60; ++i) {
        tree.push_input(
            eng::InputEventScreenDrag(0, from + eng::Vector2(float(i) * 5, 0), eng::Vector2(5, 0)));
        tree.step_frames(1);
    }
    EXPECT_GT(pulses, 0);
    tree.push_input(eng::InputEventScreenTouch(0, from + eng::Vector2(300, 0), false));
    tree.push_input(eng::InputEventKey(eng::Key::S, true));
    tree.step_frames(1);
    EXPECT_GT(CameraShaker::shakers.front()->current_force.length(), 0.0f);
    // A weak handle can be read after the node is freed, when it gives null.
    eng::Weak<Destroyable> doomed = tree.get_current_scene()->get_node<Destroyable>("Doomed/Destroyable");
    tree.push_input(eng::InputEventKey(eng::Key::D, true));
    tree.step_frames(600);
    EXPECT_EQ(doomed.get(), nullptr);
    EXPECT_EQ(eng::Log::error_count(), errors);
    // The hook refers to the local pulses, so it is emptied before that variable goes out of
    // scope.
    VibrationManager::set_platform_vibrate({});
}

}  // namespace
