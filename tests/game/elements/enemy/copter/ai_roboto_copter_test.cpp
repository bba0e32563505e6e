/*
 * Flies copters in a small level world and checks the path they follow, the spacing of their file,
 * the group score and the ways they leave. The tests build a file with make_copters_quick, place
 * one copter through the object pool, or let an Enemy_RobotoCopterLine release them, then advance
 * time with step_seconds. They find a file again by its group name, so cases that share a level
 * use different names. Payments arrive through the score manager's signal, and pooled state is
 * cleared when the fixture goes.
 */
#include "game/elements/enemy/copter/ai_roboto_copter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/copter/enemy_roboto_copter_line.h"
#include "game/elements/player/player_token.h"
#include "game/systems/health/health.h"
#include "game/systems/line3d/child_line_3d.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/score/score_manager.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

using Scenes = std::vector<std::shared_ptr<eng::PackedScene>>;

struct CopterTest : testing::Test, LevelWorld {
    // The LevelWorld base is built before these members, so level is ready for their initialisers.
    // They run in declaration order.
    TestLevelProvider provider{level};
    ScoreManager* scores = level->add_new<ScoreManager>();
    std::shared_ptr<eng::PackedScene> copter = eng::load<eng::PackedScene>(AI_Roboto_Copter::SCENE_PATH);
    // Titles of the scores gained, in order of payment. A copter's own payment may land here too,
    // so the tests count by title rather than by size.
    std::vector<std::string> paid;

    CopterTest() {
        step_seconds(0.1);
        scores->score_gained.connect(
            [this](int, std::shared_ptr<ScoreInfo> info, ScoreGiver*) { paid.push_back(info->score_title); });
    }
    // The pool is reached through a static call and outlives this fixture. Without the clearing,
    // objects of one test would carry over to the next.
    ~CopterTest() override { ObjectPool::clear_all(); }

    // Collects the live copters of a group in group order. A node queued for deletion stays in its
    // group until the deletion runs, so it is skipped here.
    std::vector<AI_Roboto_Copter*> file(const std::string& name) {
        std::vector<AI_Roboto_Copter*> out;
        for (eng::Node* node : group(name))
            if (auto* one = dynamic_cast<AI_Roboto_Copter*>(node); one && !one->is_queued_for_deletion())
                out.push_back(one);
        return out;
    }
    // Builds a line whose shape is given by its child nodes: one node per point, added in path
    // order.
    ChildLine3D* add_line(std::vector<eng::Vector3> points) {
        auto* line = level->add_new<ChildLine3D>("Line");
        for (eng::Vector3 at : points) line->add_new<eng::Node3D>("Point")->set_position(at);
        return line;
    }
};

TEST_F(CopterTest, QuickPathTurnsAQuarterByTheSignOfEachLeg) {
    struct Case {
        std::vector<float> distances;
        std::vector<eng::Vector3> points;
    };
    // The result has one point per distance plus two: the start and a last run of 100 units. For
    // {8, -5}: 8 along +x reaches x = 9, the positive sign turns the path to -z, 5 units reach z =
    // -5, and the negative sign turns it back to +x for the last 100. A distance of 0 repeats the
    // point and makes no turn, so in the second case the last run keeps the -z heading.
    const std::vector<Case> cases{
        {{8, -5}, {{1, 0, 0}, {9, 0, 0}, {9, 0, -5}, {109, 0, -5}}},
        {{3, 0}, {{1, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, -100}}},
        {{}, {{1, 0, 0}, {101, 0, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<eng::Vector3> made =
            AI_Roboto_Copter::make_line_value(c.distances, eng::Vector3(1, 0, 0), eng::Vector3(1, 0, 0));
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(made.size(), c.points.size());
        for (std::size_t i = 0; i < made.size(); ++i)
            EXPECT_NEAR((made[i] - c.points[i]).length(), 0.0f, 1e-4f) << i;
    }
}

TEST_F(CopterTest, QuickFileSpacesItsCoptersAndTakesTheLastSceneForALargeIndex) {
    // A scene built from a function has no file path of its own, which lets the test tell its
    // copters from those of the loaded scene.
    auto other = std::make_shared<eng::PackedScene>([this] { return copter->instantiate(); });
    // An index of -1 makes no copter but keeps its place in the file. At 2 units a place, the
    // third entry therefore starts at -4 rather than -2. The single distance of 8 gives a line of
    // three points.
    AI_Roboto_Copter::make_copters_quick(level, {copter, other}, {0, -1, 7}, eng::Vector3(0, 0, -2),
                                         eng::Vector3(1, 0, 0), {8}, "file");
    const std::vector<AI_Roboto_Copter*> made = file("file");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->offsetLinePosition, 0.0f);
    EXPECT_EQ(made[1]->offsetLinePosition, -4.0f);
    EXPECT_EQ(made[0]->get_scene_file_path(), AI_Roboto_Copter::SCENE_PATH);
    EXPECT_NE(made[1]->get_scene_file_path(), AI_Roboto_Copter::SCENE_PATH) << "index 7 takes the last scene";
    EXPECT_EQ(made[0]->get_line_value().size(), 3u);
}

TEST_F(CopterTest, QuickFilePaysOnceWhenAllAreShotDownAndNothingAfterAnEscape) {
    // Both rounds share one level and score manager, so the payments are cleared and the group
    // gets a new name. Leftovers of the first round can't count in the second.
    for (const bool one_escapes : {false, true}) {
        SCOPED_TRACE(one_escapes);
        paid.clear();
        AI_Roboto_Copter::make_copters_quick(level, {copter}, {0, 0, 0}, eng::Vector3(-3, 0, 0),
                                             eng::Vector3(1, 0, 0), {}, one_escapes ? "escaping" : "shot");
        step_seconds(0.2);
        std::vector<AI_Roboto_Copter*> made = file(one_escapes ? "escaping" : "shot");
        ASSERT_EQ(made.size(), 3u);
        // vanish() takes the last copter out without a kill. The other two are still shot down, so
        // the missing payment is due to the escape alone.
        if (one_escapes) made.back()->vanish();
        for (AI_Roboto_Copter* one : made)
            if (!one->is_queued_for_deletion()) Health::FindHealth(one)->damage_kill(nullptr, true);
        step_seconds(0.5);
        const auto group_payments = std::count(paid.begin(), paid.end(), "score_group_copter");
        EXPECT_EQ(group_payments, one_escapes ? 0 : 1);
    }
}

TEST_F(CopterTest, CopterFarOffScreenIsRemovedUnseen) {
    AI_Roboto_Copter::make_copters_quick(level, {copter}, {0}, eng::Vector3(-40, 0, 0), eng::Vector3(1, 0, 0),
                                         {}, "far");
    const eng::Weak<AI_Roboto_Copter> far = file("far").at(0);
    // The copter must still be there at 1.9 s and gone by 2.1 s, which places the removal near 2
    // s, long before it could fly into view.
    step_seconds(1.9);
    EXPECT_TRUE(far.get());
    step_seconds(0.2);
    EXPECT_FALSE(far.get()) << "30 units at 4 a second would take 7.5 s to come into view";
}

TEST_F(CopterTest, FollowsALiveLineAndVanishesPastItsEnd) {
    ChildLine3D* line = add_line({{-2, 0, 0}, {2, 0, 0}});
    auto* one = objs->create_object(copter, "live", eng::Vector3(-2, 0, 0));
    auto* flying = dynamic_cast<AI_Roboto_Copter*>(one);
    flying->set_line(line, false, -1.0f);
    // The copter is freed during the test, so the last check goes through a weak reference instead
    // of the raw pointer.
    const eng::Weak<AI_Roboto_Copter> held = flying;
    step_seconds(0.5);
    EXPECT_NEAR(flying->get_body()->get_global_position().x, -2.0f + (0.5f * 4.0f - 1.0f), 0.1f);
    step_seconds(0.9);
    EXPECT_FALSE(held.get());
}

// A file starts at one point and its path crosses the road's other robots: the copter bumps into a finger's
// body only.
TEST_F(CopterTest, BumpsIntoFingersOnlyAndHurtsThem) {
    for (const bool finger : {false, true}) {
        SCOPED_TRACE(finger ? "a finger" : "another robot");
        eng::Node3D* standing = nullptr;
        if (finger) {
            standing = level->add_child(
                eng::load<eng::PackedScene>(PlayerToken::SCENE_PATH)->instantiate_as<PlayerToken>());
        } else {
            standing = level->add_new<eng::StaticBody3D>("Robot");
            standing->add_new<eng::CollisionShape3D>(
                std::make_shared<eng::BoxShape3D>(eng::Vector3(1, 1, 1)));
            standing->add_new<Health>("Health");
        }
        standing->set_position(eng::Vector3(1, 0, 0));
        // Counts try_damage signals, not lost health, so the check doesn't depend on whether a hit
        // is accepted.
        int hits = 0;
        Health::FindHealth(standing, true, true, true)->try_damage.connect([&hits] { ++hits; });
        const std::string name = finger ? "finger" : "robot";
        // Both copters take the same path from x = -2 along +x, through the body standing at x =
        // 1, and must reach it within the 1.5 s below.
        AI_Roboto_Copter::make_copters_quick(level, {copter}, {0, 0}, eng::Vector3(-2, 0, 0),
                                             eng::Vector3(1, 0, 0), {}, name, 0.5f);
        step_seconds(1.5);
        EXPECT_EQ(hits > 0, finger);
        if (!finger) {
            EXPECT_EQ(file(name).size(), 2u) << "neither copter hurt the other";
        }
        standing->queue_free();
        step_seconds(0.1);
    }
}

TEST_F(CopterTest, LineSpawnerReleasesItsCopters) {
    struct Case {
        double interval;
        double after;
        int released;
    };
    // With no interval the whole line is filled at once: 6 units at a spacing of 1.5 make 4 gaps,
    // so 5 copters. With an interval of 1 s the releases fall at 0, 1 and 2 s, which gives 1 by
    // 0.05 s and 3 by 2.5 s.
    for (const Case c : {Case{0.0, 0.05, 5}, Case{1.0, 0.05, 1}, Case{1.0, 2.5, 3}}) {
        SCOPED_TRACE(c.interval);
        auto spawner = std::make_unique<Enemy_RobotoCopterLine>();
        spawner->time_between_copters = c.interval;
        spawner->space_between_copters = 1.5f;
        // Two cases have the same interval, so the name needs both numbers to stay unique.
        const std::string group = "spawned" + std::to_string(c.interval) + std::to_string(c.after);
        spawner->wait_group = group;
        auto* line = spawner->add_new<ChildLine3D>("Line");
        line->add_new<eng::Node3D>("A")->set_position(eng::Vector3(-3, 0, 0));
        line->add_new<eng::Node3D>("B")->set_position(eng::Vector3(3, 0, 0));
        int released = 0;
        // Connected before the spawner enters the tree, so that copters released right at the
        // start are counted.
        objs->get_group_signals(group).added.connect([&released] { ++released; });
        Enemy_RobotoCopterLine* placed = level->add_child(std::move(spawner));
        step_seconds(c.after);
        EXPECT_EQ(released, c.released);
        placed->queue_free();
        objs->free_group_elements(group);
        tree.step_frames(2);
    }
}

TEST_F(CopterTest, WhatMakesNoCopters) {
    LogCapture log;
    AI_Roboto_Copter::make_copters_quick(level, {}, {0, 0}, eng::Vector3(), eng::Vector3(1, 0, 0), {},
                                         "none");
    EXPECT_EQ(log.problems.size(), 1u);
    auto spawner = std::make_unique<Enemy_RobotoCopterLine>();
    spawner->time_between_copters = 0.0;
    // This spawner has a line of a single point and is put under a node beside the level, not in
    // it. It must add one logged problem to the one from the empty scene list.
    spawner->add_new<ChildLine3D>("Line")->add_new<eng::Node3D>("A");
    auto* outside = tree.get_root()->add_new<eng::Node3D>("NoLevel");
    outside->add_child(std::move(spawner));
    step_seconds(0.2);
    EXPECT_EQ(log.problems.size(), 2u);
    EXPECT_EQ(objs->peek_group_elements_count("none"), -1);
}

TEST_F(CopterTest, AnExitWithoutItsEntryLeavesTheCountAtZero) {
    auto* flying = dynamic_cast<AI_Roboto_Copter*>(objs->create_object(copter, "evade", eng::Vector3()));
    eng::Node3D stranger;
    // The exit of a body that never entered must not take the count to -1. The entry that follows
    // would then give 0, so the 1 expected below also proves that no debt was kept.
    flying->on_evade_exited(&stranger);
    EXPECT_EQ(flying->get_amount_bodies_evade(), 0);
    flying->on_evade_entered(&stranger);
    EXPECT_EQ(flying->get_amount_bodies_evade(), 1);
}

}  // namespace
