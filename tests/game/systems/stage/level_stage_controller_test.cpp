/*
 * Drives a stage controller through turning cell numbers into world positions, joining road pieces
 * end to end, and showing a developer grid. The stage position is the pivot plus an offset, and
 * filling measures from it, whereas new pieces join the reference piece once there is one.
 * Attaching a piece makes it the reference, and a change of direction can move the reference along
 * the links between pieces.
 */
#include "game/systems/stage/level_stage_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/label_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage_pieces.h"

namespace {

using Piece = LevelStagePiece;
using Scenes = std::vector<std::shared_ptr<eng::PackedScene>>;

struct LevelStageControllerTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    LevelStageController* stage = tree.get_root()->add_new<LevelStageController>();

    Piece* attach(float length = 5.0f) { return stage->attach_piece(make_stage_piece(length)); }
};

TEST_F(LevelStageControllerTest, GridCellsLinesAndMirroredFormations) {
    EXPECT_EQ(LevelStageController::instance.get(), stage);
    stage->set_stage_pivot(eng::Vector3(1, 0, -10));
    stage->set_pivot_offset(eng::Vector3(2, 0, 0));
    const eng::Vector3 at = stage->get_pos();
    EXPECT_EQ(at, eng::Vector3(3, 0, -10));
    EXPECT_EQ(stage->get_grid(0, 0), at + eng::Vector3(0, 0, 0.5f)) << "half a cell behind";
    // Cell -4 is centred at -4 + 0.5 = -3.5 on z, while x has no half-cell shift.
    EXPECT_EQ(stage->get_grid(0, -4), at + eng::Vector3(0, 0, -3.5f));
    EXPECT_EQ(stage->get_grid(1.5f, 2), at + eng::Vector3(1.5f, 0, 2.5f));
    struct Line {
        int x;
        float lx;
    };
    for (const Line l : {Line{0, 0.0f}, {1, 0.5f}, {2, 1.5f}, {-1, -0.5f}, {-2, -1.5f}})
        EXPECT_EQ(stage->get_grid_line(l.x, 3), at + eng::Vector3(l.lx, 0, 3)) << l.x;

    // The offset's x is 2 here, so the column is kept; once it is -2, column 2 becomes -2.
    EXPECT_EQ(stage->get_grid_in_offset_direction(2, -3), stage->get_grid(2, -3));
    stage->invert_pivot_offset();
    EXPECT_EQ(stage->get_pivot_offset(), eng::Vector3(-2, 0, 0));
    EXPECT_EQ(stage->get_grid_in_offset_direction(2, -3), stage->get_grid(-2, -3)) << "mirrored to the left";
    stage->set_pivot_offset_z(-1);
    // The two flags choose the mirrored axes: x stays at 2 although its offset is negative, and
    // the offset of -1 on z turns row -3 into 3.
    EXPECT_EQ(stage->get_grid_in_offset_direction(2, -3, false, true), stage->get_grid(2, 3));

    stage->set_grid_spacing(2, 3);
    // The half cell scales with the spacing: x is 1 * 2 = 2 and z is (1 + 0.5) * 3 = 4.5.
    EXPECT_EQ(stage->get_grid_distance(1, 1), eng::Vector3(2, 0, 4.5f));
    stage->set_grid_spacing(1, 1);
    // The results match the nonzero entries taken from the last row and column back, with the
    // start (0, -1) added: row 1, column 1 gives (1, 0), then row 0 gives (1, -1) and (0, -1).
    // Order counts in the comparison.
    const std::vector<eng::Vector3> cells = stage->get_grid_positions({{1, 1}, {0, 2}}, 0, -1);
    EXPECT_EQ(cells, (std::vector<eng::Vector3>{stage->get_grid(1, 0), stage->get_grid(1, -1),
                                                stage->get_grid(0, -1)}));

    auto* marker = tree.get_root()->add_new<eng::Node3D>();
    marker->set_position(eng::Vector3(4, 3, -7));
    // The marker's height of 3 does not reach the stage position, which keeps y at 0.
    stage->set_pivot_offset_to_exactly_node(*marker);
    EXPECT_EQ(stage->get_pos(), eng::Vector3(4, 0, -7));
}

TEST_F(LevelStageControllerTest, TheFirstPieceLandsOnThePivotAndTheNextJoinsItsFacingPivot) {
    stage->set_stage_pivot(eng::Vector3(0, 0, -3));
    std::vector<Piece*> announced;
    stage->attached_piece.connect([&](Piece* piece) { announced.push_back(piece); });
    Piece* first = attach();
    EXPECT_EQ(first->get_global_position(), eng::Vector3(0, 0, -3));
    EXPECT_EQ(first->get_parent(), stage);
    EXPECT_TRUE(first->can_destroy()) << "armed";
    Piece* second = attach();
    EXPECT_EQ(second->pivot_backward->get_global_position(), first->pivot_forward->get_global_position());
    EXPECT_EQ(stage->get_reference_piece(), second);
    EXPECT_EQ(announced, (std::vector<Piece*>{first, second}));
}

TEST_F(LevelStageControllerTest, APiecePlacedInTheLevelJoinsAndMovesUnderTheController) {
    auto* level = tree.get_root()->add_new<eng::Node3D>();
    Piece* first = attach();
    Piece* placed = level->add_child(make_stage_piece());
    // Moving the piece under the controller takes it out of its old place in the tree, which
    // disarms it, so arming has to follow the move.
    stage->attach_piece(placed);
    EXPECT_EQ(placed->get_parent(), stage);
    EXPECT_EQ(placed->get_global_position(), eng::Vector3(0, 0, -5));
    EXPECT_TRUE(placed->can_destroy()) << "armed after the move";
    EXPECT_EQ(first->get_attached_piece(Piece::FORWARD), placed);
}

// The links built here go right from a to b to c, then forward from c to d. Turning back from d
// leads to c, and turning left from c walks through b to a.
TEST_F(LevelStageControllerTest, ANewDirectionStartsFromTheFarthestPieceLinkedThatWay) {
    Piece* a = attach();
    stage->set_attachment_direction(Piece::RIGHT);
    Piece* b = attach();
    Piece* c = attach();
    stage->set_attachment_direction(Piece::FORWARD);
    Piece* d = attach();
    EXPECT_EQ(d->get_attached_piece(Piece::BACKWARD), c);
    stage->set_attachment_direction(Piece::BACKWARD);
    EXPECT_EQ(stage->get_reference_piece(), c);
    stage->set_attachment_direction(Piece::LEFT);
    EXPECT_EQ(stage->get_reference_piece(), a);
    EXPECT_EQ(b->get_attached_piece(Piece::LEFT), a);

    // A chain that leads back into itself.
    a->set_attached_piece(c, Piece::LEFT);
    // Going left from a now runs through c and b and back to a, so the walk must notice the loop
    // for this call to return.
    stage->set_attachment_direction(Piece::LEFT);
    EXPECT_NE(stage->get_reference_piece(), nullptr);

    log.problems.clear();
    stage->attach_piece(stage->get_reference_piece());
    EXPECT_EQ(log.problems.size(), 1u) << "a piece does not join itself";
}

TEST_F(LevelStageControllerTest, FillingCountsFromTheStagePositionNotFromTheRoadAlreadyThere) {
    attach();
    // The road ends at -5 and the stage position is -20, so a fill of 10 has to reach -30, not
    // -15. The last piece is at most 5 long, so the end stays short of -35.
    stage->set_pivot_offset(eng::Vector3(0, 0, -20));
    stage->fill_with({stage_piece_scene(5), stage_piece_scene(3)}, 10);
    const float end = stage->get_pivot_position(Piece::FORWARD).z;
    EXPECT_LE(end, -30.0f);
    EXPECT_GT(end, -35.0f);
    EXPECT_EQ(stage->get_pos(), eng::Vector3(0, 0, -20)) << "filling leaves the stage position";

    stage->set_attachment_direction(Piece::RIGHT);
    stage->set_pivot_offset(eng::Vector3());
    stage->fill_with({stage_piece_scene(5)}, 12);
    EXPECT_GE(stage->get_pivot_position(Piece::RIGHT).x, 12.0f);
}

// Each bad set must log one problem and return rather than loop. The first three add nothing; a
// flat piece is noticed when a second one fails to move the end, which leaves two children.
TEST_F(LevelStageControllerTest, FillingWithNothingABadSceneOrAPieceThatGoesNowhereStopsWithAnError) {
    auto not_a_piece = std::make_shared<eng::PackedScene>([] { return std::make_unique<eng::Node3D>(); });
    struct Case {
        std::string name;
        Scenes set;
        std::string error;
    };
    const Case cases[] = {
        {"empty", {}, "[LEVEL STAGE CONTROLLER] fill_with has no pieces to fill with"},
        {"missing", {nullptr}, "[LEVEL STAGE CONTROLLER] Scene cannot be null!"},
        {"no piece",
         {not_a_piece},
         "[LEVEL STAGE CONTROLLER] Level Stage piece was not actually a piece! Will destroy and not add"},
        {"flat", {stage_piece_scene(0)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.problems.clear();
        stage->fill_with(c.set, 10);
        ASSERT_EQ(log.problems.size(), 1u);
        if (!c.error.empty()) {
            EXPECT_EQ(log.problems.front(), c.error);
        }
    }
    EXPECT_EQ(stage->get_child_count(), 2)
        << "the flat piece that started the road, and the one that stopped it";
}

// Without a size the pivot goes to the end of the reference piece. With a size of 9.5 by 25,
// backward moves it on by the full depth, -10 - 25 = -35, and the sides move it back by half the
// width, 2.5 - 4.75 = -2.25 on the right. Forward gets no shift. The sides expect height 2, that
// of the raised forward pivot, though their own pivots are at 0.
TEST_F(LevelStageControllerTest, RepivotPutsThePivotAtTheEndOfTheRoadByDirection) {
    struct Case {
        Piece::AttachmentDirection direction;
        eng::Vector3 size;
        eng::Vector3 pivot;
    };
    // The reference piece stands at (0, 0, -10): forward pivot (0, 2, -15) (raised), backward (0, 0, -10),
    // right (2.5, 0, -12.5), left (-2.5, 0, -12.5).
    const Case cases[] = {
        {Piece::FORWARD, {}, {0, 2, -15}},
        {Piece::BACKWARD, {}, {0, 0, -10}},
        {Piece::RIGHT, {}, {2.5f, 2, -12.5f}},
        {Piece::LEFT, {}, {-2.5f, 2, -12.5f}},
        {Piece::FORWARD, {9.5f, 0, 25}, {0, 2, -15}},
        {Piece::BACKWARD, {9.5f, 0, 25}, {0, 0, -35}},
        {Piece::RIGHT, {9.5f, 0, 25}, {-2.25f, 2, -12.5f}},
        {Piece::LEFT, {9.5f, 0, 25}, {2.25f, 2, -12.5f}},
    };
    stage->repivot();
    EXPECT_EQ(stage->get_stage_pivot(), eng::Vector3()) << "nothing without a reference piece";
    stage->set_stage_pivot(eng::Vector3(0, 0, -10));
    Piece* piece = attach();
    piece->pivot_forward->set_position(eng::Vector3(0, 2, -5));
    // Nonzero so that the check in the loop shows repivot leaves the offset alone.
    stage->set_pivot_offset(eng::Vector3(1, 0, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.direction));
        stage->set_stage_size(c.size);
        stage->set_attachment_direction(c.direction);
        stage->repivot();
        EXPECT_TRUE(stage->get_stage_pivot().is_equal_approx(c.pivot)) << stage->get_stage_pivot();
        EXPECT_EQ(stage->get_pivot_offset(), eng::Vector3(1, 0, 1));
    }
}

TEST_F(LevelStageControllerTest, TheDeveloperGridOfAStageShowsWhileItsSettingIsOn) {
    DevManager* dev = tree.add_singleton(std::make_unique<DevManager>());
    auto* visuals = tree.get_root()->add_new<eng::Node3D>();
    visuals->set_visible(false);
    stage->visuals_black = visuals->add_new<eng::Node3D>("Black");
    stage->visuals_red = visuals->add_new<eng::Node3D>("Red");
    stage->visuals_white = visuals->add_new<eng::Node3D>("White");
    stage->visual_labelZ = visuals->add_new<eng::Label3D>("Z", "");
    stage->visual_labelX = visuals->add_new<eng::Label3D>("X", "");
    stage->set_stage_size(eng::Vector3(9.5f, 0, 25));
    stage->set_pivot_offset(eng::Vector3(0, 0, -4));
    tree.step_frames(1);
    EXPECT_EQ(stage->get_grid_container(), nullptr) << "not built while the setting is off";

    dev->set_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED, true);
    tree.step_frames(1);
    eng::Node3D* grid = stage->get_grid_container();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->is_visible());
    EXPECT_EQ(grid->get_position(), eng::Vector3(0, 0, -4));
    int red = 0, black = 0, white = 0;
    std::vector<std::string> z_labels, x_labels;
    std::vector<eng::Vector3> red_at;
    // Copies keep the name of their template, which is how lines and labels are told apart.
    for (eng::Node* child : grid->get_children()) {
        const std::string& name = child->get_name();
        if (name == "Red") {
            ++red;
            red_at.push_back(static_cast<eng::Node3D*>(child)->get_position());
        }
        if (name == "Black") ++black;
        if (name == "White") ++white;
        if (name == "Z") z_labels.push_back(static_cast<eng::Label3D*>(child)->get_text());
        if (name == "X") x_labels.push_back(static_cast<eng::Label3D*>(child)->get_text());
    }
    EXPECT_EQ(red, 4);
    EXPECT_EQ(black, 24 + 8) << "24 cross lines, 4 lines on each side";
    EXPECT_EQ(white, 1);
    ASSERT_EQ(z_labels.size(), 25u);
    EXPECT_EQ(z_labels.back(), "24");
    EXPECT_EQ(x_labels, (std::vector<std::string>{"-4", "-3", "-2", "-1", "0", "1", "2", "3"}));
    // Two lines close the ends at z 0 and 25, and two run along the sides at half the width, 9.5 /
    // 2 = 4.75, centred on half the depth, 12.5.
    EXPECT_EQ(red_at,
              (std::vector<eng::Vector3>{{0, 0, 0}, {0, 0, 25}, {-4.75f, 0, 12.5f}, {4.75f, 0, 12.5f}}));
    EXPECT_TRUE(stage->get_grid_pivot_marker()->is_visible());

    // Switching off hides the grid that was built instead of freeing it, so the pointer is still
    // usable after the step.
    dev->set_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED, false);
    tree.step_frames(1);
    EXPECT_FALSE(grid->is_visible());
}

}  // namespace
