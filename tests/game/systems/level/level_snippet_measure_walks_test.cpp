/*
 * Runs the level snippets that move the stage position and the camera from measure to measure or
 * to a given place. Recording members note the stage position when they start, which ties each
 * member to the measure it ran on. The remaining tests step single commands and compare the number
 * of steps with the expected duration. Pieces and snippets are added first and given a frame
 * before their commands are played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_snippet_goto_specific_measure.h"
#include "game/systems/level/level_snippet_goto_specific_node.h"
#include "game/systems/level/level_snippet_node_place.h"
#include "game/systems/level/level_snippet_sequence_repeat_piece.h"
#include "game/systems/level/level_snippet_sequence_use_measures.h"
#include "tests/game/systems/level/snippet_fixture.h"

namespace {

struct SnippetWalkTest : SnippetFixture {
    // One entry for each recorder that ran, in the order they ran.
    std::vector<eng::Vector3> stage_positions;
    std::vector<eng::Vector3> seen_measures;  // the measures when the first member ran

    // A member that records where the stage position is when it starts.
    CommandSnippet* add_recorder(eng::Node* parent, const char* name) {
        return add_snippet(parent, name, cmd_callable(eng::Callable<void()>([this] {
                               stage_positions.push_back(world.stage->get_pos());
                               // Taken while the walk is running, because it clears the level's
                               // measures at its end and a later look would find none.
                               if (seen_measures.empty()) seen_measures = measure_positions();
                           })));
    }
    std::vector<eng::Vector3> measure_positions() const {
        std::vector<eng::Vector3> at;
        for (eng::Node3D* measure : world.level->get_measures()) {
            eng::Vector3 p = measure->get_global_position();
            // The stage position these are compared with lies at height 0, so the measure's own
            // height is dropped.
            p.y = 0.0f;
            at.push_back(p);
        }
        return at;
    }
};

TEST_F(SnippetWalkTest, ARepeatPieceWalkAttachesAPiecePerChildAndRunsItsActiveOnesOnTheFirstMeasures) {
    auto* walk = world.level->add_new<Level_Snippet_Sequence_RepeatPiece>();
    walk->piece_scene = measured_piece_scene();
    add_recorder(walk, "First");
    // The disabled child tells two counts apart: it still gets a piece, which makes three
    // measures, but it does not run, which leaves two stage positions.
    add_recorder(walk, "Off")->disable = true;
    add_recorder(walk, "Second");
    world.tree.step_frames(1);
    world.level->cmd(walk->cmd(world.level));
    world.tree.step_frames(1);
    const std::vector<eng::Vector3>& measures = seen_measures;
    ASSERT_EQ(measures.size(), 3u) << "one piece per child, the disabled one too";
    ASSERT_EQ(stage_positions.size(), 2u);
    EXPECT_TRUE(stage_positions[0].is_equal_approx(measures[0]));
    // The second active member takes measure 1, the next in line, and not measure 2, which would
    // match its place among the children.
    EXPECT_TRUE(stage_positions[1].is_equal_approx(measures[1]));
    EXPECT_EQ(log.count("[PIECE] lets check the pieces!"), 1);
    EXPECT_TRUE(world.level->get_measures().empty()) << "cleared at the end";
    EXPECT_EQ(world.level->current_measure_index, 0);
}

TEST_F(SnippetWalkTest, AMemberWithoutAMeasureRunsWithoutItsCameraMove) {
    // One piece brings one measure for a walk of two members, so the second member has none to go
    // to.
    world.stage->create_piece_and_attach(measured_piece_scene());
    auto* walk = world.level->add_new<Level_Snippet_Sequence_UseMeasures>();
    // The list has an entry for the first move alone.
    walk->time_to_camera_to_go_extra = {1.0};
    add_recorder(walk, "First");
    add_recorder(walk, "Second");
    world.tree.step_frames(1);
    world.level->cmd(walk->cmd(world.level));
    world.tree.step_frames(1);
    ASSERT_EQ(stage_positions.size(), 2u) << "both members run";
    EXPECT_EQ(log.problems.size(), 1u) << "the second has no measure";
    // With no measure of its own, the second member starts with the stage position still where the
    // first one put it.
    EXPECT_TRUE(stage_positions[1].is_equal_approx(stage_positions[0]));
    // The first move takes 1 s plus its extra second.
    const float target_z = world.level->stage_grid(0, 0).z;
    world.step_seconds(1.5);
    EXPECT_GT(std::abs(world.cam->get_z() - target_z), 0.01f);
    // The move needs 2 s in total. At 1.5 s the camera is still away from its target, and 0.6 s
    // more makes 2.1 s, just past the end.
    world.step_seconds(0.6);
    EXPECT_NEAR(world.cam->get_z(), target_z, 1e-3);
}

TEST_F(SnippetWalkTest, AMeasureMoveTakesTheIndexOverTheMeasureAndWithNeitherMovesNothing) {
    // Two pieces are needed so that the measure and the index can point at different places.
    world.stage->create_piece_and_attach(measured_piece_scene());
    world.stage->create_piece_and_attach(measured_piece_scene());
    world.tree.step_frames(1);
    const std::vector<eng::Node3D*> measures = world.level->get_measures();
    ASSERT_EQ(measures.size(), 2u);
    auto* go = world.level->add_new<Level_Snippet_Goto_Specific_Measure>();
    // The two fields disagree on purpose: the measure names the first and the index the second.
    // The stage position ends at the second, which shows that the index wins.
    go->measure = dynamic_cast<StageMeasure*>(measures[0]);
    go->get_measure_from_index = 1;
    go->wait_multiplier = 0.0f;
    EXPECT_GT(steps_to_finish(*go->cmd(world.level), FRAME, 5), 0);
    eng::Vector3 at = measures[1]->get_global_position();
    at.y = 0.0f;
    EXPECT_TRUE(world.stage->get_pos().is_equal_approx(at));

    // With neither field set the command logs a problem and still finishes on its first step, so a
    // level would not hang on it.
    auto* lost = world.level->add_new<Level_Snippet_Goto_Specific_Measure>();
    EXPECT_EQ(steps_to_finish(*lost->cmd(world.level), FRAME, 5), 1);
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(SnippetWalkTest, CameraMovesTakeTheirDurationsAndWaits) {
    // A move at a speed to where the camera already is takes no time, and so does one at a speed of 0.
    auto* here = world.level->add_new<eng::Node3D>("Here");
    // The distance is 0, so at a speed of 3 the duration is 0 / 3 = 0 s and the command ends on
    // its first step without a problem.
    here->set_position(world.cam->get_pos());
    auto* place = world.level->add_new<Level_Snippet_Goto_Specific_Place>();
    place->where = here;
    place->style = Level_Snippet_Node::TimeType::VELOCITY;
    place->speed_or_time = 3.0;
    place->waits_tween = false;
    world.tree.step_frames(1);
    EXPECT_EQ(steps_to_finish(*place->cmd(world.level), FRAME, 5), 1);
    world.tree.step_frames(1);
    EXPECT_TRUE(log.problems.empty());
    // The place now lies away from the camera, so the zero duration below comes from the speed and
    // not from the distance. No time can be worked out from a speed of 0, which is logged as a
    // problem.
    here->set_position(eng::Vector3(4, 0, -8));
    place->speed_or_time = 0.0;
    EXPECT_EQ(steps_to_finish(*place->cmd(world.level), FRAME, 5), 1);
    EXPECT_EQ(log.problems.size(), 1u) << "a speed of 0";

    struct Case {
        Level_Snippet_Node_Place::WaitMode wait;
        double seconds;
    };
    // With x taking 1 s and z taking 3 s, Minimum follows the shorter move, All and Z follow the
    // longer one, and None does not wait.
    for (const Case& c : {Case{Level_Snippet_Node_Place::WaitMode::Minimum, 1.0},
                          Case{Level_Snippet_Node_Place::WaitMode::All, 3.0},
                          Case{Level_Snippet_Node_Place::WaitMode::Z, 3.0},
                          Case{Level_Snippet_Node_Place::WaitMode::None, 0.0}}) {
        // Each case adds a fresh snippet to the same place, wherever the camera was left by the
        // case before. That does no harm, since the durations are given in seconds and do not
        // depend on the distance.
        auto* axes = world.level->add_new<Level_Snippet_Node_Place>();
        axes->place = here;
        axes->x_duration = 1.0;
        axes->z_duration = 3.0;
        axes->wait = c.wait;
        const int steps = steps_to_finish(*axes->cmd(world.level), FRAME, 400);
        // A command that ends on its first step has used no time, hence the one step taken off:
        // None gives (1 - 1) frames = 0 s. The tolerance leaves room for one step of rounding.
        EXPECT_NEAR((steps - 1) * FRAME, c.seconds, 1.5 * FRAME) << int(c.wait);
    }
}

}  // namespace
