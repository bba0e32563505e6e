/*
 * Loads the goal area and the ball from their scenes and follows one goal through time, in frames
 * of 1/60 s. The Goal fixture throws the ball in, and both tests first step until the ball goes
 * inactive. From that frame on, frame counts mark the stages: one second to the centre, 0.6 s
 * until the goal counts, 1.5 s for the throw back.
 */
#include "game/elements/enemy/bosses/goleiro/boss_goal_area.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
const eng::Vector3 SPAWN(0.0f, 0.0f, 10.0f);

// A goal at the origin, its centre 1 unit in, and a ball thrown into it.
struct Goal {
    Goal() {
        area = tree.get_root()->add_child(eng::load<eng::PackedScene>(Boss_Goleiro_GoalArea::SCENE_PATH)
                                              ->instantiate_as<Boss_Goleiro_GoalArea>());
        auto* centre = area->add_new<eng::Node3D>("Centre");
        centre->set_position(eng::Vector3(0.0f, 0.0f, -1.0f));
        area->goal_center = centre;
        auto* spawn = tree.get_root()->add_new<eng::Node3D>("Spawn");
        spawn->set_position(SPAWN);
        area->ball_spawn_position = spawn;
        ball = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Boss_Goleiro_Ball::SCENE_PATH)->instantiate_as<Boss_Goleiro_Ball>());
        ball->set_position(eng::Vector3(0.0f, 0.0f, 3.0f));
        ball->goal_enemy.connect(ball, [this] { ++goals; });
        tree.step(kFrame);
        ball->start(true);
        ball->set_speed(6.0f);
    }
    // Declared before the tree, so it is built first and destroyed last and outlives the scene it
    // listens to.
    LogCapture log;
    eng::SceneTree tree;
    Boss_Goleiro_GoalArea* area = nullptr;
    Boss_Goleiro_Ball* ball = nullptr;
    int goals = 0;
};

TEST(Boss_Goleiro_GoalArea, TheBallRestsAtTheCentreScoresAndIsThrownBackHigh) {
    Goal g;
    int frame = 0;
    while (g.ball->is_active() && frame++ < 120) g.tree.step(kFrame);
    ASSERT_FALSE(g.ball->is_active()) << "the goal stops it";
    // 61 frames are 1.017 s, just past the first stage; the 37 further down bring the sum to 98
    // frames, or 1.633 s, just past 1.6 s.
    g.tree.step_frames(61);
    EXPECT_NEAR(g.ball->get_global_position().z, -1.0f, 1e-3f) << "at the goal's centre after 1 s";
    EXPECT_EQ(g.goals, 0);
    g.tree.step_frames(37);
    EXPECT_EQ(g.goals, 1) << "0.6 s later the goal counts";
    g.tree.step_frames(45);  // half of the 1.5 s throw
    EXPECT_NEAR(g.ball->get_global_position().y, 40.0f, 0.5f);
    g.tree.step_frames(60);
    EXPECT_NEAR(g.ball->get_global_position().distance_to(SPAWN), 0.0f, 1e-3f);
    EXPECT_FALSE(g.ball->is_active()) << "it waits for the next kick-off";
}

TEST(Boss_Goleiro_GoalArea, ABallFreedOnItsWayToTheCentreEndsTheSequence) {
    Goal g;
    int frame = 0;
    while (g.ball->is_active() && frame++ < 120) g.tree.step(kFrame);
    g.tree.step_frames(20);
    // Twenty frames are a third of a second, so the ball goes while still on its way. The 200
    // frames that follow last longer than the 3.1 s of the whole sequence. g.ball must not be used
    // after this.
    g.ball->queue_free();
    g.tree.step_frames(200);
    EXPECT_EQ(g.goals, 0);
    EXPECT_TRUE(g.log.problems.empty()) << g.log.problems.front();
}

}  // namespace
