/*
 * Drags a finger and presses keys through the props scene and checks that no error is logged and
 * that the church has lost health. The fixture supplies the tick source and moves it with the
 * tree, while drag() turns world positions into screen touches. The drags build on one another: a
 * later one may act on a prop that an earlier one has already changed.
 */
#include "game/tests/props_scene.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/neutral/props/element_pampulha_church.h"
#include "game/elements/player/player.h"
#include "game/systems/level/level_camera_controller.h"
#include "tests/support/log_capture.h"

namespace {

struct PropsSceneTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    std::uint64_t now_usec = 1'000'000;

    PropsSceneTest() {
        eng::Time::set_ticks_source([this] { return now_usec; });
        // Fixed before the scene loads, because screen() projects into this viewport.
        tree.get_root()->set_size(eng::Vector2i(1280, 720));
        tree.change_scene(eng::load<eng::PackedScene>(PropsScene::SCENE_PATH)->instantiate());
        step(20);
    }
    // The tick source captures this fixture and must not outlive it.
    ~PropsSceneTest() override { eng::Time::set_ticks_source({}); }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            now_usec += 16'667;
            tree.step(1.0 / 60.0);
        }
    }
    eng::Vector2 screen(eng::Vector3 at) const {
        return LevelCameraController::instance.get()->world_to_viewport_position(at);
    }
    // No frame is stepped here, so the three keys in the test arrive between the same two frames.
    void key(eng::Key which) {
        tree.push_input(eng::InputEventKey(which, true));
        tree.push_input(eng::InputEventKey(which, false));
    }
    // A finger comes down at `from`, slides to `to` over `frames` frames and lifts.
    void drag(eng::Vector3 from, eng::Vector3 to, int frames) {
        tree.push_input(eng::InputEventScreenTouch(0, screen(from), true));
        for (int i = 1; i <= frames; ++i) {
            // Interpolates in world space and projects anew each frame. With 120 frames, i = 60 is
            // halfway and i = 120 lies on the target. Equal end points hold the finger still for
            // the given number of frames.
            tree.push_input(eng::InputEventScreenDrag(0, screen(from.lerp(to, float(i) / float(frames))),
                                                      eng::Vector2()));
            step(1);
        }
        // A finger that something hit is already gone.
        if (!Player::instance.get()->currentTouches.empty())
            tree.push_input(eng::InputEventScreenTouch(0, screen(to), false));
        // Gives the scene two frames without this finger before the next drag begins.
        step(2);
    }
};

TEST_F(PropsSceneTest, TwentySecondsOfDragsAndKeysReportNoError) {
    const auto errors = eng::Log::error_count();
    auto* scene = dynamic_cast<PropsScene*>(tree.get_current_scene());
    ASSERT_NE(scene, nullptr);
    drag(eng::Vector3(-4.8f, 0, 1.7f), eng::Vector3(0, 0, 1.7f), 120);       // through the bushes
    drag(eng::Vector3(-3.8f, 0, -4.5f), eng::Vector3(-3.8f, 0, -4.5f), 20);  // a parked car, crashed
    drag(eng::Vector3(-3.8f, 0, -4.5f), eng::Vector3(-3.8f, 0, -4.5f), 20);  // and removed
    drag(eng::Vector3(-4.2f, 0, -1.0f), eng::Vector3(-4.2f, 0, -1.0f), 10);  // a crate
    drag(eng::Vector3(1.2f, 0, -0.5f), eng::Vector3(1.2f, 0, -0.5f), 10);    // the crate hiding a compartment
    drag(eng::Vector3(-3.5f, 0, 4.0f), eng::Vector3(-1.0f, 0, 4.0f), 90);    // the stone to its goal
    key(eng::Key::C);
    key(eng::Key::B);
    key(eng::Key::S);
    drag(eng::Vector3(0, 0, -6), eng::Vector3(0, 0, 2), 300);  // the crazy car chases the finger
    step(1200 - 20 - 582);
    // Only an upper limit, so further damage to the church does not fail the test.
    EXPECT_TRUE(scene->church.get()->get_remaining_hp() <= 3.0f);
    EXPECT_EQ(eng::Log::error_count(), errors);
}

}  // namespace
