#include "game/elements/levels/level_structure/road_stretch.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera_3d.h"
#include "game/elements/enemy/brawny/ai_brawny.h"
#include "game/elements/levels/level_structure/game_pack.h"
#include "game/elements/stage_pieces/pampulha/stage_piece_pampulha.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/tokenizer/tokenizer.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

struct RoadStretchTest : testing::Test {
    RoadStretchTest() {
        // The levels' own camera, whose screen the waves are laid out for.
        world.cam->find_child_of_type<eng::Camera3D>()->look_at_from_position(
            eng::Vector3(0.0f, game_pack::CAMERA_HEIGHT, game_pack::CAMERA_BACK),
            eng::Vector3(0.0f, 0.0f, game_pack::CAMERA_LOOK_AHEAD));
    }
    ~RoadStretchTest() override { Tokenizer::free_all_tokens(); }

    // Plays a stretch on the lake's road whose one wave, `depth` long, holds `enemies`: a strip sweeps the
    // camera over it and waits for them.
    RoadStretch* play(float depth, const std::vector<RoadStretch::Placed>& enemies) {
        auto scene = RoadStretch::scene(
            "stretch", {stage_piece_pampulha::PIECES.begin(), stage_piece_pampulha::PIECES.end()},
            [depth, enemies](RoadStretch& stretch) { stretch.add_wave("Wave", depth, "road", enemies); },
            [](RoadStretch& stretch) { return Level::CmdList{stretch.cmd_strip("road", {"Wave"})}; });
        auto* stretch = world.tree.get_root()->add_child(scene->instantiate_as<RoadStretch>());
        world.tree.step_frames(1);
        stretch->play_level();
        return stretch;
    }

    LogCapture log;
    LevelWorld world;
};

// The camera stops at the far end of the wave with the brawny's place a little below the screen.
TEST_F(RoadStretchTest, ABrawnyLeftBelowTheScreenGoesAndTheStripEnds) {
    RoadStretch* stretch = play(16.0f, {{AI_Brawny::SCENE_PATH, 0.0f, 3.0f}});
    bool landed = false;
    eng::Weak<AI_Brawny> watched;
    for (int i = 0; i < 60 * 30 && !stretch->is_level_finished(); ++i) {
        AI_Brawny* brawny = world.tree.get_root()->find_child_of_type<AI_Brawny>();
        if (brawny && !watched.get()) {
            watched = brawny;
            brawny->fall_finished.connect(brawny, [&landed] { landed = true; });
        }
        world.tree.step_frames(1);
    }
    EXPECT_TRUE(landed) << "it fell while the camera passed";
    EXPECT_EQ(world.tree.get_root()->find_child_of_type<AI_Brawny>(), nullptr);
    EXPECT_TRUE(stretch->is_level_finished());
}

}  // namespace
