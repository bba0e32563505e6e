/*
 * Flies the stage camera along its road for twenty simulated seconds, then tries two keys and a
 * finger drag on the same running scene. The steps build on each other: the drag starts from
 * wherever the flight has left the camera. Pieces are judged both by those still in the scene and
 * by the log lines that report their making.
 */
#include "game/tests/stage_camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/stage/level_stage_controller.h"
#include "tests/support/log_capture.h"

namespace {

TEST(StageCameraScene, FliesOverAnEndlessRoadThatFreesItsPastAndAnswersItsKeysAndAFinger) {
    LogCapture log;
    // Pieces go by the real-time clock: it keeps pace with the frames here.
    std::uint64_t now_us = 0;
    // The lambda holds now_us by reference, so each change to it is seen at once; the source is
    // cleared at the end because the variable is local to this test.
    eng::Time::set_ticks_source([&] { return now_us; });
    eng::SceneTree tree;
    // Moves the clock on by a sixtieth of a second before each frame, so 1200 frames make about 20
    // s.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            now_us += 16667;
            tree.step_frames(1);
        }
    };
    tree.add_singleton(std::make_unique<DevManager>());
    tree.change_scene(eng::load<eng::PackedScene>(StageCameraScene::SCENE_PATH)->instantiate());
    run(2);
    auto* scene = static_cast<StageCameraScene*>(tree.get_current_scene());
    LevelCameraController* rig = LevelCameraController::instance.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(scene->count_pieces(), 2) << "a piece a frame";

    run(20 * 60);
    // Flying forward lowers z, so a smaller value means further along the road.
    EXPECT_LT(rig->get_z(), -60.0f);
    const int alive = scene->count_pieces();
    // Counts the pieces ever made by their log lines; less those alive, that gives the pieces
    // freed. With 14 made and 5 alive, 9 are gone.
    const auto made = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.rfind("[Constant Piece Creator] making piece [", 0) == 0;
    });
    EXPECT_GT(alive, 3);
    EXPECT_GE(made - alive, 8) << "the pieces the camera left behind are gone";
    // Ahead is towards negative z: with the camera at -70 the road's forward pivot must be at -80
    // or beyond.
    EXPECT_LE(LevelStageController::instance.get()->get_pivot_position(LevelStagePiece::FORWARD).z,
              rig->get_z() - 10.0f)
        << "and the road goes on ahead";

    tree.push_input(eng::InputEventKey(eng::Key::G, true));
    tree.push_input(eng::InputEventKey(eng::Key::H, true));
    tree.step_frames(1);
    ASSERT_NE(LevelStageController::instance.get()->get_grid_container(), nullptr);
    EXPECT_TRUE(LevelStageController::instance.get()->get_grid_container()->is_visible());
    EXPECT_NE(LevelCameraController::main_camera.get()->get_environment(), nullptr);

    // Projects a point 3 units ahead of the rig to the screen, so the finger lands on the view
    // wherever the camera is by now.
    const eng::Vector2 from = rig->world_to_viewport_position(rig->get_pos() + eng::Vector3(0, 0, -3));
    tree.push_input(eng::InputEventScreenTouch(0, from, true));
    // Thirty moves of 8 pixels add up to 240, which is where the finger lifts below.
    for (int i = 1; i <= 30; ++i) {
        tree.push_input(
            eng::InputEventScreenDrag(0, from + eng::Vector2(float(i) * 8, 0), eng::Vector2(8, 0)));
        run(1);
    }
    EXPECT_GT(rig->get_manual_position().x, 0.2f);
    tree.push_input(eng::InputEventScreenTouch(0, from + eng::Vector2(240, 0), false));
    tree.step_frames(1);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    eng::Time::set_ticks_source({});
}

}  // namespace
