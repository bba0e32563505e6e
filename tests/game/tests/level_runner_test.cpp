/*
 * Runs the level runner scene frame by frame and checks how its wait ends: by a click, by running
 * out of time, or by the finish key cutting the whole level short. The tests read the outcome from
 * the scene's own state, its overlay labels, the beacon's color and the captured log. In each case
 * the level has to report its end exactly once.
 */
#include "game/tests/level_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/label.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// 900 frames of 1/60 s are 15 seconds.
constexpr int WHOLE_RUN_FRAMES = 900;

struct LevelRunnerTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    // Added while the fixture is constructed, so the manager is already in the tree when SetUp
    // loads the scene.
    DevManager* dev = tree.get_root()->add_new<DevManager>();
    LevelRunnerScene* scene = nullptr;

    void SetUp() override {
        tree.change_scene(eng::load<eng::PackedScene>(LevelRunnerScene::SCENE_PATH)->instantiate());
        scene = dynamic_cast<LevelRunnerScene*>(tree.get_current_scene());
        ASSERT_NE(scene, nullptr);
    }
    eng::Color beacon_color() const {
        auto* beacon = scene->get_node<eng::MeshInstance3D>("Beacon0");
        // The cast is unchecked and relies on the beacon's override being a standard material.
        return static_cast<eng::StandardMaterial3D*>(beacon->get_material_override().get())->get_albedo();
    }
    bool logged(const std::string& text) const {
        return std::any_of(log.lines.begin(), log.lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    std::string label(const char* name) const {
        return scene->get_node<eng::Label>(eng::str("Overlay/Column/", name))->get_text();
    }
};

TEST_F(LevelRunnerTest, AClickOrFiveSecondsEndTheWaitAndTheBranchShowsWhich) {
    // The beacon sequence takes 2 x 1.2 s; the click comes during the wait after it.
    tree.step_frames(200, FRAME);
    // 200 frames are about 3.3 s. The beacons end at 2.4 s, so the level is about 0.9 s into its
    // five-second wait and the parallel command is still open.
    EXPECT_NE(label("DebugTexts").find("-> CMD_Parallel: (0 of 1 complete)"), std::string::npos)
        << label("DebugTexts");
    tree.push_input(eng::InputEventScreenTouch(0, eng::Vector2(400, 300), true));
    tree.step_frames(2, FRAME);
    EXPECT_TRUE(scene->was_clicked());
    EXPECT_EQ(beacon_color(), KV7Colors::GREENISH_BLUE);
    EXPECT_NE(label("DebugTexts").find("LEVEL (Sweep)"), std::string::npos) << label("DebugTexts");
    // A full run's worth of frames after the click, so a second finish would show up in the count.
    tree.step_frames(WHOLE_RUN_FRAMES, FRAME);
    EXPECT_EQ(scene->get_finished_count(), 1);
    EXPECT_EQ(label("Counter"), "level_finished: 1");
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(LevelRunnerTest, WithoutAClickTheWholeRunEndsOnceWithinItsFrames) {
    // Without a click the beacons and the wait alone take 2.4 + 5 = 7.4 s, which leaves about half
    // of the 15 seconds for the sub-levels.
    tree.step_frames(WHOLE_RUN_FRAMES, FRAME);
    EXPECT_FALSE(scene->was_clicked());
    EXPECT_EQ(beacon_color(), KV7Colors::RED_LIGHT);
    EXPECT_TRUE(logged("swept") && logged("pulsed"));  // both sub-levels of the set ran
    EXPECT_EQ(scene->get_finished_count(), 1);
    EXPECT_EQ(scene->get_current_sub_level(), nullptr);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(LevelRunnerTest, FFinishesTheLevelAtOnceAndOnlyOnce) {
    tree.step_frames(30, FRAME);
    // The press goes through Input, and the release follows only after the step, so the key is
    // held for that one frame.
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::F, true));
    tree.step(FRAME);
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::F, false));
    EXPECT_EQ(scene->get_finished_count(), 1);
    // Runs on for longer than the level would have needed, so a sequence still going after the
    // early finish would raise the count to 2.
    tree.step_frames(WHOLE_RUN_FRAMES, FRAME);
    EXPECT_EQ(scene->get_finished_count(), 1);
}

}  // namespace
