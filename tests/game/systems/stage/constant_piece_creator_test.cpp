/*
 * Runs a creator of road pieces under a camera rig and counts the children of the stage
 * controller, where the pieces it makes end up. One test follows the creator until it is off
 * screen, then moves the camera to bring it back. The other gives it a piece that cannot move it
 * along, which must stop it with one error.
 */
#include "game/systems/stage/constant_piece_creator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/stage/level_stage_controller.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage_pieces.h"

namespace {

struct ConstantPieceCreatorTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    LevelCameraController* rig = add_camera_rig(tree.get_root(), eng::Vector3(0, 12, 6));
    LevelStageController* stage = tree.get_root()->add_new<LevelStageController>();

    ConstantPieceCreator* add_creator(float piece_length) {
        return tree.get_root()->add_child(ConstantPieceCreator::make_forward(
            {stage_piece_scene(piece_length)},
            eng::AABB(eng::Vector3(-0.5f, 0, -0.5f), eng::Vector3(1, 1, 1))));
    }
    int pieces() const { return stage->get_child_count(); }
};

TEST_F(ConstantPieceCreatorTest, ItMakesAPieceAFrameUntilTheRoadCarriesItOffScreenAndAgainWhenItComesBack) {
    ConstantPieceCreator* creator = add_creator(5.0f);
    std::vector<int> counts;
    for (int frame = 0; frame < 30; ++frame) {
        tree.step_frames(1);
        counts.push_back(pieces());
    }
    const int made = counts.back();
    ASSERT_GT(made, 1);
    // The count may rise by at most one between frames, so a burst of pieces in one frame fails
    // here.
    for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 1], 1) << "frame " << i;
    // With 30 samples this compares index 20 with the last, so nothing was made over the final
    // nine frames.
    EXPECT_EQ(counts[counts.size() - 10], made) << "it stopped once off screen";
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) {
                                return line.rfind("[Constant Piece Creator] making piece [", 0) == 0;
                            }),
              made);
    EXPECT_TRUE(rig->world_to_viewport_position(creator->get_global_position()).y < 0.0f ||
                !creator->find_child_of_type<eng::VisibleOnScreenNotifier3D>()->is_on_screen());

    // Forward is negative z, so a negative speed drives the camera the way the road grows.
    rig->_speed_z = -30.0f;
    tree.step_frames(30);
    EXPECT_GT(pieces(), made + 3) << "the advancing camera brings it back into view";
    EXPECT_FALSE(creator->is_stopped());
}

TEST_F(ConstantPieceCreatorTest, APieceThatDoesNotCarryItOnStopsItWithAnError) {
    // A piece of length zero ends where it starts, so the creator stays in view and would
    // otherwise go on making pieces.
    ConstantPieceCreator* creator = add_creator(0.0f);
    tree.step_frames(20);
    EXPECT_TRUE(creator->is_stopped());
    EXPECT_EQ(pieces(), 1);
    EXPECT_EQ(std::count_if(log.problems.begin(), log.problems.end(),
                            [](const std::string& line) {
                                return line.find("did not carry it on") != std::string::npos;
                            }),
              1);
}

}  // namespace
