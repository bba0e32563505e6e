/*
 * Checks when a score giver pays, when it reports a miss and which position it gives for its
 * payment. The fixture hangs a giver below a robot node and writes its two signals into one list,
 * while the money is read from the manager's score. Taking the robot out of the tree and putting
 * it back stands for the end of one life and the start of the next.
 */
#include "game/systems/score/score_giver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "tests/game/systems/score/score_world.h"
#include "tests/support/log_capture.h"

namespace {

class ScoreGiverTest : public ::testing::Test {
protected:
    LogCapture log;
    // Before the tree: givers that leave as the tree goes still report here.
    std::vector<std::string> heard;
    eng::SceneTree tree;
    ScoreWorld world{tree};
    eng::Node3D* robot = tree.get_root()->add_new<eng::Node3D>("Robot");
    ScoreGiver* giver = make_giver(robot);

    ScoreGiver* make_giver(eng::Node3D* parent) {
        // A plain node sits between parent and giver, so the search for a 3D ancestor has to climb
        // past it.
        auto* made = parent->add_new<eng::Node>()->add_new<ScoreGiver>("ScoreGiver");
        // An info outside the combo pays straight into the score, so a test can read the amount
        // without finishing a combo first.
        made->info = world.info(10, false);
        made->score_given.connect([this](ScoreGiver*) { heard.push_back("given"); });
        made->score_missed.connect([this](ScoreGiver*) { heard.push_back("missed"); });
        return made;
    }
};

TEST_F(ScoreGiverTest, PaysOncePerLifeAndAgainAfterReenteringTheTree) {
    giver->give_score();
    // The second call in the same life pays nothing and logs a problem, so the score stays at 10.
    giver->give_score();
    EXPECT_EQ(world.manager->get_current_score(), 10);
    EXPECT_EQ(log.problems,
              (std::vector<std::string>{"[SCORE GIVER] ScoreGiver Giving score that already gave!"}));

    // The giver has already paid, so leaving adds no miss to the list. Coming back clears its paid
    // state, and the next payment takes the score from 10 to 20.
    std::unique_ptr<eng::Node> pooled = tree.get_root()->remove_child(robot);
    EXPECT_EQ(heard, (std::vector<std::string>{"given"}));
    tree.get_root()->add_child(std::move(pooled));
    EXPECT_FALSE(giver->has_given());
    giver->give_score();
    EXPECT_EQ(world.manager->get_current_score(), 20);
}

TEST_F(ScoreGiverTest, LeavingUnpaidReportsAMissOnlyWhileAManagerExists) {
    std::unique_ptr<eng::Node> taken = tree.get_root()->remove_child(robot);
    EXPECT_EQ(heard, (std::vector<std::string>{"missed"}));
    tree.get_root()->add_child(std::move(taken));
    world.manager->queue_free();
    // queue_free takes effect only when a frame is stepped. Without this step the manager would
    // still be there as the robot leaves, and a second miss could be heard.
    tree.step_frames(1);
    robot->queue_free();
    tree.step_frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"missed"}));
}

TEST_F(ScoreGiverTest, PaysWhenItsHealthDiesByAScoringHit) {
    struct Case {
        bool scores;
        bool direct_set;
        int paid;
    };
    // Well past any health's settling and immunity marks on the real-time clock.
    eng::Time::set_ticks_source([] { return std::uint64_t(10'000'000); });
    // In order: a scoring hit pays 10, a hit that does not score pays nothing, and a health killed
    // directly, with no hit at all, pays nothing either.
    for (Case c : {Case{true, false, 10}, Case{false, false, 0}, Case{true, true, 0}}) {
        auto* victim = tree.get_root()->add_new<eng::Node3D>();
        auto health = std::make_unique<Health>();
        health->immunity_after_ready = 0.0f;
        auto owned = std::make_unique<ScoreGiver>();
        owned->info = world.info(10, false);
        // Taken before the move below. Moving the unique_ptr hands over ownership but leaves the
        // health at the same address, so the pointer stays good.
        owned->health = health.get();
        Health* hurt = victim->add_child(std::move(health));
        ScoreGiver* watching = victim->add_child(std::move(owned));
        // The manager is shared by all three cases, so only the difference counts: the score goes
        // from 0 to 10 and then stays.
        const int before = world.manager->get_current_score();
        if (c.direct_set) {
            hurt->kill();
        } else {
            Health::Damage(victim, std::make_shared<Health::DamageData>(5.0f, nullptr, c.scores));
        }
        EXPECT_FALSE(hurt->is_alive());
        EXPECT_EQ(watching->has_given(), c.paid > 0);
        EXPECT_EQ(world.manager->get_current_score() - before, c.paid);
    }
    eng::Time::set_ticks_source({});
}

TEST_F(ScoreGiverTest, ItsPositionIsItsPointElseItsNearest3DAncestor) {
    robot->set_position(eng::Vector3(1, 2, 3));
    EXPECT_EQ(giver->get_score_position(), eng::Vector3(1, 2, 3));
    // Moving the robot moves the answer, so the position is read at the time of the call and not
    // kept from an earlier one.
    robot->set_position(eng::Vector3(4, 0, 0));
    EXPECT_EQ(giver->get_score_position(), eng::Vector3(4, 0, 0));
    auto* point = robot->add_new<eng::Node3D>();
    point->set_position(eng::Vector3(0, 1, 0));
    giver->point_position = point;
    // The point is a child of the robot, so its global position is (4, 0, 0) plus (0, 1, 0).
    EXPECT_EQ(giver->get_score_position(), eng::Vector3(4, 1, 0));
    // With neither a point nor an ancestor the result is the zero vector.
    ScoreGiver loose;
    EXPECT_EQ(loose.get_score_position(), eng::Vector3());
}

}  // namespace
