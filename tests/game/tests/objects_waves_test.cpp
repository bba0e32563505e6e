/*
 * Plays the objects and waves scene and follows the number of elements in each group through the
 * shared objects controller. A click on one box has to lower its group by exactly one, and after a
 * long run the timed groups have to be empty and the level finished.
 */
#include "game/tests/objects_waves.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"
#include "tests/support/log_capture.h"

namespace {

struct ObjectsWavesSceneTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;

    ObjectsWavesSceneTest() {
        // The size is set before the scene loads; the click position later is projected into this
        // viewport.
        tree.get_root()->set_size(eng::Vector2i(720, 1280));
        tree.change_scene(eng::load<eng::PackedScene>(ObjectsWavesScene::SCENE_PATH)->instantiate());
        tree.step_frames(3);
    }
    ObjectsWavesScene* scene() const { return dynamic_cast<ObjectsWavesScene*>(tree.get_current_scene()); }
    int count(const char* group) const {
        return LevelObjectsController::instance.get()->peek_group_elements_count(group);
    }
};

TEST_F(ObjectsWavesSceneTest, AClickDestroysTheBoxUnderItAndTheLevelEndsWhenEverythingExpired) {
    const auto errors = eng::Log::error_count();
    ASSERT_EQ(count("circle"), 8);
    // 40 frames are about 0.67 s, so the strip has had only some ten frames when the waves are
    // counted.
    tree.step_frames(40);  // the row's half second, then the strip
    EXPECT_GT(count("waves"), 0) << "the first wave is on screen at once";
    EXPECT_LT(count("waves"), 12) << "the last one comes later";
    const auto* box = static_cast<eng::Node3D*>(
        LevelObjectsController::instance.get()->get_group_node("circle")->get_child(0));
    // A touch is a screen point, so the box's position, raised by 0.45 along y, is projected
    // through the level camera first.
    const eng::Vector2 at = LevelCameraController::instance.get()->world_to_viewport_position(
        box->get_global_position() + eng::Vector3(0.0f, 0.45f, 0.0f));
    tree.push_input(eng::InputEventScreenTouch(0, at, true));
    tree.step_frames(2);
    // The release comes two frames after the press, and one more frame passes before the group is
    // counted.
    tree.push_input(eng::InputEventScreenTouch(0, at, false));
    tree.step_frames(1);
    EXPECT_EQ(count("circle"), 7);

    tree.step_frames(2400);
    EXPECT_EQ(count("waves"), 0);
    EXPECT_EQ(count("altars"), 0);
    EXPECT_TRUE(scene()->is_level_finished());
    EXPECT_EQ(eng::Log::error_count(), errors);
}

}  // namespace
