/*
 * Holds a scripted finger on cubes in the health scene and checks how their health falls. The
 * fixture replaces the engine's tick source with its own counter, and step() moves that counter
 * and the tree together, so real-time windows and frame time agree. The test first wears one cube
 * down until it is freed, then moves the same finger to another that stops at a floor.
 */
#include "game/tests/health_scene.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "tests/support/log_capture.h"

namespace {

struct HealthSceneTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    std::uint64_t now_usec = 1'000'000;

    HealthSceneTest() {
        eng::Time::set_ticks_source([this] { return now_usec; });
        tree.change_scene(eng::load<eng::PackedScene>(HealthScene::SCENE_PATH)->instantiate());
        step(20);  // past the healths' settling time
    }
    // The tick source captures this fixture, so it is dropped before the members are destroyed.
    ~HealthSceneTest() override { eng::Time::set_ticks_source({}); }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the tree steps, so nodes processing this frame already read
            // its time.
            now_usec += 16'667;
            tree.step(1.0 / 60.0);
        }
    }
    eng::Node3D* cube(const char* name) const {
        return dynamic_cast<eng::Node3D*>(tree.get_current_scene()->get_node_or_null(name));
    }
    eng::Vector2 screen_of(const eng::Node3D* node) const {
        return LevelCameraController::instance.get()->world_to_viewport_position(node->get_global_position());
    }
};

TEST_F(HealthSceneTest, TheFingersSpikesWearACubeDownUntilItVanishesAndStopAtAFloor) {
    const auto errors = eng::Log::error_count();
    eng::Weak<eng::Node3D> doomed = cube("default");
    ASSERT_TRUE(doomed.get());
    tree.push_input(eng::InputEventScreenTouch(0, screen_of(doomed.get()), true));
    step(3);
    Health* health = Health::FindHealth(doomed.get());
    ASSERT_NE(health, nullptr);
    EXPECT_FLOAT_EQ(health->get_health(), 2.5f) << "hit on contact";
    step(240);
    EXPECT_EQ(doomed.get(), nullptr);

    eng::Node3D* immortal = cube("immortal, floor 1");
    // Finger 0 was never lifted after the first cube, so a drag is enough to bring it here.
    tree.push_input(eng::InputEventScreenDrag(0, screen_of(immortal), eng::Vector2()));
    // 240 frames are four seconds, the same time that finished off the first cube.
    step(240);
    EXPECT_FLOAT_EQ(Health::FindHealth(immortal)->get_health(), 1.0f);
    tree.push_input(eng::InputEventScreenTouch(0, screen_of(immortal), false));
    step(2);
    EXPECT_NE(cube("invulnerable"), nullptr);
    EXPECT_EQ(eng::Log::error_count(), errors);
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
