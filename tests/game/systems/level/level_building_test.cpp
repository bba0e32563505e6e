/*
 * Drives a Level inside a small running world and checks where and when it spawns objects, moves
 * the camera and walks through stage measures. Some calls spawn immediately, while others return a
 * command that is queued on the level or stepped by hand with steps_to_finish. Spawned objects are
 * found again through their group name, so different groups keep the spawns of one test apart.
 * Several tests move the stage pivot between building and running a command, because the grid
 * point has to be read at run time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_copter.h"
#include "game/systems/line3d/child_line_3d.h"
#include "game/systems/score/score_giver.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/stage/stage_screen_measure.h"
#include "tests/support/command_trace.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage_pieces.h"

namespace {

using Lines = std::vector<std::string>;

// A copter that writes down the line it was given.
class TestCopter : public eng::Clones<TestCopter, eng::Node3D>, public LevelCopter {
public:
    ChildLine3D* line = nullptr;
    bool as_value = false;

    // See LevelCopter::set_line
    void set_line(ChildLine3D* given, bool value, float offset) override {
        line = given;
        as_value = value;
        offsetLinePosition = offset;
    }
};

struct LevelBuildingTest : testing::Test {
    // Members are built in this order: the log listens before the world starts, and level can only
    // be read from world once that exists.
    LogCapture log;
    LevelWorld world;
    Level* level = world.level;
    // Grid and circle maps name these by 1 and 2 with 0 as a gap, while enemy lines use 0 and 1
    // with -1 as a gap.
    Level::SceneList scenes{crate_scene("A"), crate_scene("B")};
    CommandTrace trace;

    // Each spawned object's name and position, in order of spawning.
    struct Spawn {
        std::string name;
        eng::Vector3 at;
    };
    std::vector<Spawn> spawns(const std::string& group = "main") {
        std::vector<Spawn> list;
        // The cast is unchecked: every node in the group has to be a Node3D.
        for (eng::Node* node : world.group(group))
            list.push_back({node->get_name(), static_cast<eng::Node3D*>(node)->get_global_position()});
        return list;
    }
    static void expect_spawns(const std::vector<Spawn>& got, const std::vector<Spawn>& wanted) {
        // ASSERT_EQ leaves only this helper, which keeps the loop from indexing past the shorter
        // list; the calling test goes on.
        ASSERT_EQ(got.size(), wanted.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, wanted[i].name) << i;
            EXPECT_TRUE(got[i].at.is_equal_approx(wanted[i].at))
                << i << ": " << got[i].at << " not " << wanted[i].at;
        }
    }
    StageMeasure* add_measure(eng::Vector3 at) {
        auto measure = eng::load<eng::PackedScene>(StageMeasure::SCENE_PATH)->instantiate_as<StageMeasure>();
        measure->set_position(at);
        return world.level->add_child(std::move(measure));
    }
};

TEST_F(LevelBuildingTest, GridFormationsPlaceEntriesAroundTheCentreOrOnTheStageGrid) {
    std::vector<int> heard;
    const Level::FormationCallback callback([&heard](int entry, eng::Node3D*) { heard.push_back(entry); });
    // Three columns 2 apart are centred on x = 0, so they stand at -2, 0 and 2. The middle one is
    // empty: it keeps its place but makes no callback.
    level->formation_grid({{1, 0, 2}}, scenes, eng::Vector3(0.0f, 1.0f, -4.0f), 2.0f, 3.0f, "main", callback);
    expect_spawns(spawns(), {{"A", {-2.0f, 1.0f, -4.0f}}, {"B", {2.0f, 1.0f, -4.0f}}});
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    // Rows run along z, 3 apart: the first of three lies at -3 and the last at 3.
    level->formation_grid({{2}, {0}, {1}}, scenes, eng::Vector3(), 2.0f, 3.0f, "rows");
    expect_spawns(spawns("rows"), {{"B", {0.0f, 0.0f, -3.0f}}, {"A", {0.0f, 0.0f, 3.0f}}});

    // Here the coordinates are the corner, not the centre: entry 2 in column 1, row 1 lands at (3
    // + 1, -2 + 1).
    level->formation_stage_grid({{1, 0}, {0, 2}}, scenes, 3, -2, "stage");
    expect_spawns(spawns("stage"), {{"A", {3.0f, 0.0f, -2.0f}}, {"B", {4.0f, 0.0f, -1.0f}}});

    level->formation_grid({{3}}, scenes, eng::Vector3(), 1.0f, 1.0f, "beyond");
    EXPECT_EQ(log.problems, Lines{"[LEVEL OBJECTS CONTROLLER] Scene cannot be null!"});
}

TEST_F(LevelBuildingTest, ACircleSharesAFullArcAndPutsEntriesOnBothEndsOfAPart) {
    struct Case {
        std::vector<int> map;
        float arc_start, arc_end;
        std::vector<float> degrees;  // of the spawned entries
    };
    // A full arc is divided by the number of entries, 360 / 4 = 90, since both ends are the same
    // point. A part is divided by one less, 180 / 3 = 60. The third case steps by 360 / 3 = 120
    // from 90, with the gap at 210. A single entry takes the start of its arc, where the one-less
    // rule would divide by zero.
    const Case cases[] = {
        {{1, 1, 1, 1}, 0.0f, 360.0f, {0.0f, 90.0f, 180.0f, 270.0f}},
        {{1, 1, 1, 1}, 0.0f, 180.0f, {0.0f, 60.0f, 120.0f, 180.0f}},
        {{1, 0, 2}, 90.0f, 450.0f, {90.0f, 330.0f}},  // the empty entry keeps its place
        {{2}, 45.0f, 180.0f, {45.0f}},
    };
    const eng::Vector3 centre(1.0f, 0.0f, -2.0f);
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        const std::string group = eng::str("circle", c);
        level->formation_circle(cases[c].map, scenes, centre, 2.0f, cases[c].arc_start, cases[c].arc_end,
                                group);
        const std::vector<Spawn> got = spawns(group);
        ASSERT_EQ(got.size(), cases[c].degrees.size()) << c;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Angles run from +x toward +z, so 90 degrees lies at positive z from the centre.
            const float angle = eng::deg_to_rad(cases[c].degrees[i]);
            EXPECT_TRUE(got[i].at.is_equal_approx(
                centre + eng::Vector3(2.0f * std::cos(angle), 0.0f, 2.0f * std::sin(angle))))
                << c << "/" << i << ": " << got[i].at;
        }
    }
}

TEST_F(LevelBuildingTest, ALineWaitsAfterEveryPlaceAndSpawnsAtTheGridPointOfItsOwnTime) {
    Lines spawned;
    const Level::EachCallback each([&](eng::Node3D* enemy) {
        spawned.push_back(eng::str(enemy->get_name(), " at ", world.tree.get_process_frames()));
    });
    const std::uint64_t start = world.tree.get_process_frames() + 1;
    // Two waits of 0.5 s come before place 2, so B follows 60 frames after A. Its grid point is (1
    // + 2 * 1, -2 - 2 * 1) = (3, -4), and only the first pivot move has happened by then, giving z
    // = -14.
    level->cmd(level->cmd_enemy_line({0, -1, 1}, scenes, 1.0f, -2.0f, eng::Vector2(1.0f, -1.0f), 0.5, "main",
                                     each, trace.mark("after")));
    level->cmd(cmd_callable(trace.mark("next")), false);
    world.tree.step_frames(1);
    world.stage->add_pivot_offset(eng::Vector3(0.0f, 0.0f, -10.0f));  // the stage moves on meanwhile
    world.step_seconds(1.0);
    world.stage->add_pivot_offset(eng::Vector3(0.0f, 0.0f, -10.0f));
    // The wait after the last place takes 0.5 s more; only then do "after" and the next queued
    // command run.
    world.step_seconds(0.6);
    EXPECT_EQ(spawned, (Lines{eng::str("A at ", start), eng::str("B at ", start + 60)}));
    expect_spawns(spawns(), {{"A", {1.0f, 0.0f, -2.0f}}, {"B", {3.0f, 0.0f, -14.0f}}});
    EXPECT_EQ(trace.calls, (Lines{"after", "next"}));

    // Queued at once ahead of the queue, in line order; an instant line has no waits.
    trace.calls.clear();
    level->cmd(cmd_callable(trace.mark("queued before")));
    level->make_enemy_line_in_cmd({1}, scenes, 0, 0, {}, 0.0, "in_cmd", {}, trace.mark("line done"));
    world.tree.step_frames(1);
    EXPECT_EQ(trace.calls, (Lines{"line done", "queued before"}));
    // No frame is stepped before the check, so the spawning happens inside the call. The gap at
    // place 2 puts the last A at -3.
    level->make_instant_enemy_line({0, 1, -1, 0}, scenes, 2, 0, eng::Vector2(0.0f, -1.0f), "instant");
    const eng::Vector3 grid = world.stage->get_grid(2.0f, 0.0f);
    expect_spawns(spawns("instant"),
                  {{"A", grid}, {"B", grid + eng::Vector3(0, 0, -1)}, {"A", grid + eng::Vector3(0, 0, -3)}});
}

TEST_F(LevelBuildingTest, AnEmptyPlaceStillWaitsSoTheLineEndsAfterEveryWait) {
    // [0, −1, 0] at 0.5 s: spawns at 0 and 1 s and ends at 1.5 s.
    Level::CmdRef line = level->cmd_enemy_line_dynamic_enemies(eng::Callable<std::vector<int>()>([] {
                                                                   return std::vector<int>{0, -1, 0};
                                                               }),
                                                               scenes, 0.0f, 0.0f, {}, 0.5, "main");
    // Three waits of 0.5 s take 30 steps of 0.05 s after the one at 0 s. Without the wait at the
    // empty place the line would end on step 21.
    const int finishing_step = steps_to_finish(*line, 0.05, 100);
    EXPECT_EQ(finishing_step, 31) << "1.5 s of 0.05 s steps after the first";
    const std::vector<Spawn> got = spawns();
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(LevelBuildingTest, ASegmentSpreadsItsScenesFromAToBWhenItRuns) {
    Level::CmdRef three = level->cmd_enemy_segment_ab(
        {scenes[0], scenes[1], scenes[0]}, eng::Vector2(-2.0f, 0.0f), eng::Vector2(2.0f, -4.0f), "three");
    Level::CmdRef one =
        level->cmd_enemy_segment_ab({scenes[1]}, eng::Vector2(-2.0f, 0.0f), eng::Vector2(2.0f, -4.0f), "one");
    Level::CmdRef none = level->cmd_enemy_segment_ab({}, eng::Vector2(), eng::Vector2(), "none");
    // Set after the commands are built: had they read the grid at that time, the x values below
    // would lack the added 1.
    world.stage->set_pivot_offset(eng::Vector3(1.0f, 0.0f, -0.5f));
    for (const Level::CmdRef& command : {three, one, none}) steps_to_finish(*command, LevelWorld::FRAME, 1);
    // Three scenes sit at 0, 1/2 and 1 of the way, x = -2, 0 and 2 before the pivot's shift of 1.
    // The pivot's -0.5 leaves no mark on z.
    expect_spawns(spawns("three"),
                  {{"A", {-1.0f, 0.0f, 0.0f}}, {"B", {1.0f, 0.0f, -2.0f}}, {"A", {3.0f, 0.0f, -4.0f}}});
    // A single scene goes to the middle of the segment, not to A.
    expect_spawns(spawns("one"), {{"B", {1.0f, 0.0f, -2.0f}}});
    EXPECT_EQ(world.objs->get_group_node("none")->get_child_count(), 0);
}

TEST_F(LevelBuildingTest, EveryFileOfCoptersIsANewScoreGroupWithCoptersFurtherBehind) {
    world.level->add_new<ScoreManager>();
    auto* line = world.level->add_new<ChildLine3D>("Path");
    line->set_position(eng::Vector3(0.0f, 0.0f, -5.0f));
    line->add_new<eng::Node3D>()->set_position(eng::Vector3(3.0f, 0.0f, 0.0f));
    line->add_new<eng::Node3D>()->set_position(eng::Vector3(3.0f, 0.0f, -10.0f));
    world.tree.step_frames(1);
    auto copter = std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
        auto made = std::make_unique<TestCopter>();
        made->add_new<eng::Node3D>("Model")->add_new<ScoreGiver>("Giver");
        return made;
    });
    std::vector<TestCopter*> heard;
    for (int file = 0; file < 2; ++file)
        level->make_copters(copter, 3, line, "copter", file == 0, 1.5f,
                            Level::EachCallback([&heard](eng::Node3D* obj) {
                                // Valid because the factory above makes nothing but TestCopter
                                // objects.
                                heard.push_back(static_cast<TestCopter*>(obj));
                            }),
                            "ignored");
    ASSERT_EQ(heard.size(), 6u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i]->line, line);
        EXPECT_EQ(heard[i]->as_value, i < 3);
        // Places restart in each file: 0, -1.5, -3 and again 0, -1.5, -3.
        EXPECT_FLOAT_EQ(heard[i]->offsetLinePosition, -1.5f * float(i % 3));
        // All six start on the line's first point, (0, 0, -5) + (3, 0, 0).
        EXPECT_TRUE(heard[i]->get_global_position().is_equal_approx(eng::Vector3(3.0f, 0.0f, -5.0f)));
    }
    // The score manager writes down every group it makes.
    const std::string made = "[SCORE GROUP] [SCORE MANAGER] Created score group 'coptrs_lvl_";
    std::vector<int> numbers;
    for (const std::string& text : log.lines)
        if (text.starts_with(made)) numbers.push_back(std::atoi(text.c_str() + made.size()));
    ASSERT_EQ(numbers.size(), 2u);
    // Only the difference is checked, so the test does not depend on the first number.
    EXPECT_EQ(numbers[1], numbers[0] + 1);

    // Anything else is made and left as it is, with an error.
    level->make_copters(crate_scene("Box"), 1, line, "copter");
    EXPECT_EQ(log.problems.back(), "[LEVEL] Box is no copter: it gets no line");
}

TEST_F(LevelBuildingTest, TheCameraGoesToTheGridPointReadWhenTheMoveStarts) {
    for (bool wait : {false, true}) {
        Level::CmdRef move = level->cmd_camera_go_to_pivot0(1.0, wait, eng::Vector2(2.0f, -3.0f));
        // The pivot changes after the command is built and differs between the two rounds, so
        // neither an early read nor the place left by the first round gives the wanted point.
        world.stage->set_pivot_offset(eng::Vector3(0.0f, 0.0f, wait ? -8.5f : -4.5f));
        const int steps = steps_to_finish(*move, 0.1, 100);
        EXPECT_EQ(steps, wait ? 11 : 1);
        // steps_to_finish steps the command without the tree, so the camera's move only gets its
        // time here.
        world.step_seconds(1.1);
        EXPECT_TRUE(world.cam->get_pos().is_equal_approx(world.stage->get_grid(2.0f, -3.0f)))
            << world.cam->get_pos();
    }
}

TEST_F(LevelBuildingTest, MeasuresWrapBothWaysInTreeOrder) {
    std::vector<StageMeasure*> measures;
    for (int i = 0; i < 3; ++i)
        measures.push_back(add_measure(eng::Vector3(float(i), 0.0f, -25.0f * float(i))));
    world.tree.step_frames(1);
    EXPECT_EQ(level->get_amount_of_measures(), 3);
    struct Case {
        int index, offset, expected;
    };
    // The sum of index and offset wraps modulo 3 into 0 to 2, also for negative sums: 0 - 4 = -4
    // gives 2.
    for (const Case& c : {Case{4, 0, 1}, Case{-1, 0, 2}, Case{0, -4, 2}, Case{1, 1, 2}, Case{0, 3, 0}}) {
        level->set_current_measure(c.index);
        EXPECT_EQ(level->get_current_measure(c.offset), measures[std::size_t(c.expected)])
            << c.index << "+" << c.offset;
        EXPECT_EQ(level->get_current_stage_measure(c.offset), measures[std::size_t(c.expected)]);
        // Uses the index as it was set, without wrapping: 4 gives -2 and -1 gives 3.
        EXPECT_EQ(level->get_rest_of_measures(), 2 - c.index);
    }
    // Direct access counts negative indices from the end but does not wrap, so 3 and -4 miss. Each
    // miss below returns null and logs one problem.
    EXPECT_EQ(level->get_stage_measure(-1), measures[2]);
    EXPECT_EQ(level->get_stage_measure(1), measures[1]);
    EXPECT_TRUE(log.problems.empty());
    EXPECT_EQ(level->get_stage_measure(3), nullptr);
    EXPECT_EQ(level->get_stage_measure(-4), nullptr);
    EXPECT_EQ(level->cmd_go_to_current_measure_using_its_data(5), nullptr);
    EXPECT_EQ(log.problems.size(), 3u);

    // The pivot walks onto the next measure.
    level->set_current_measure(0);
    steps_to_finish(*level->cmd_set_pivot_to_next_measure(), LevelWorld::FRAME, 1);
    EXPECT_EQ(level->current_measure_index, 1);
    EXPECT_TRUE(world.stage->get_pos().is_equal_approx(eng::Vector3(1.0f, 0.0f, -25.0f)));
    EXPECT_EQ(log.last(), "[LEVEL] next measure is 1 -> " + measures[1]->get_name() + " and position is " +
                              measures[1]->get_global_position().to_string());
    // Unlike the step to the next measure, this moves only the pivot and leaves the index at 1.
    steps_to_finish(*level->cmd_set_pivot_to_offset_measure(1), LevelWorld::FRAME, 1);
    EXPECT_EQ(level->current_measure_index, 1);
    EXPECT_TRUE(world.stage->get_pos().is_equal_approx(eng::Vector3(2.0f, 0.0f, -50.0f)));
    EXPECT_NE(level->cmd_go_to_current_measure_using_its_data(0), nullptr);

    steps_to_finish(*level->cmd_clear_measures(), LevelWorld::FRAME, 1);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& text) {
                                return text.find("level: clearing measures! **") != text.npos;
                            }),
              1);
    EXPECT_EQ(level->current_measure_index, 0);
    // The index is already reset in the command's own step; the measures are counted after one
    // more frame.
    world.tree.step_frames(1);
    EXPECT_EQ(level->get_amount_of_measures(), 0);
}

TEST_F(LevelBuildingTest, WithoutMeasuresTheReferencePieceStandsInWithAnError) {
    EXPECT_EQ(level->get_current_measure(), nullptr);
    LevelStagePiece* piece = world.stage->attach_piece(make_stage_piece());
    EXPECT_EQ(level->get_current_measure(), piece);
    EXPECT_EQ(level->get_current_stage_measure(), nullptr);
    const std::string no_measures = "No measures in Level but trying to get one anyway.";
    // Each of the three calls logs this, whether or not a piece stands in; the last one adds a
    // second problem.
    EXPECT_EQ(std::count(log.problems.begin(), log.problems.end(), no_measures), 3);
    EXPECT_EQ(log.problems.back(), "[LEVEL] No stage measure at 0");
}

}  // namespace
