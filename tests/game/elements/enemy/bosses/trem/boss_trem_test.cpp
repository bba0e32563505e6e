/*
 * Checks the train boss: how near it counts as being, how it retreats, what it fires, and how its
 * health, its faces and its opening commands act on each other. The fixture loads the whole scene
 * into a level and steps one frame before it lifts the healths' grace period. Commands are not
 * handed to the level but prepared and processed by the tests, in step with the tree, so the
 * timing of an opening can be checked to within a few frames. Fired shots are found through the
 * level provider, and the object pool, which outlives a single test, is emptied at the end.
 */
#include "game/elements/enemy/bosses/trem/boss_trem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/bosses/trem/boss_train_graphic.h"
#include "game/elements/enemy/bosses/trem/element_boss_train_face.h"
#include "game/systems/health/health.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

// The train in a level whose camera rig stands still at the origin.
struct TrainTest : testing::Test {
    TrainTest() {
        // A fixed seed makes the random choices the same on each run, and it has to come before
        // the train is made.
        eng::seed(52);
        train = world.level->add_child(
            eng::load<eng::PackedScene>(Boss_Trem::SCENE_PATH)->instantiate_as<Boss_Trem>());
        world.tree.step_frames(1);
        take_hits_at_once(*train);
    }
    // The body of a destructor runs before the members are destroyed, so the pool is emptied while
    // the level still exists.
    ~TrainTest() override { ObjectPool::clear_all(); }

    // The frames step faster than the clock runs: no healths' grace after ready.
    static void take_hits_at_once(const Boss_Trem& t) {
        t.get_health()->immunity_after_ready = 0.0f;
        for (const eng::Weak<Boss_Trem_Face>& face : t.get_faces())
            face->get_health()->immunity_after_ready = 0.0f;
    }

    // The camera rig stands at the origin and the train lies ahead of it on negative z, so a
    // distance of 21 becomes z = -21.
    void place_at_distance(float z) { train->set_global_position(eng::Vector3(0.0f, 0.0f, -z)); }
    std::vector<ProjEnemyBasic*> shots() {
        return provider.get_topmost_node()->find_children_of_type<ProjEnemyBasic>(false);
    }

    // Steps `command` and the tree frame by frame for `seconds`.
    void run(Level::CMD& command, double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a time of exactly one FRAME gives one
        // step even if the division falls slightly short.
        for (int frame = 0; frame < int(seconds / LevelWorld::FRAME + 0.5); ++frame) {
            command._cmd_process(LevelWorld::FRAME);
            world.tree.step_frames(1);
        }
    }

    LevelWorld world;
    TestLevelProvider provider{world.level};
    Boss_Trem* train = nullptr;
};

TEST_F(TrainTest, ClosenessRisesFromNothingAtThirtyUnitsToFullAtTwelve) {
    const struct {
        float distance;
        float closeness;
    } cases[] = {{40.0f, 0.0f}, {30.0f, 0.0f}, {21.0f, 0.5f}, {12.0f, 1.0f}, {5.0f, 1.0f}};
    for (const auto& c : cases) {
        place_at_distance(c.distance);
        EXPECT_NEAR(train->get_cam_percentage(), c.closeness, 1e-4f) << c.distance;
    }
    train->get_health()->kill();
    place_at_distance(5.0f);
    EXPECT_EQ(train->get_cam_percentage(), 0.0f) << "nothing once the train is dead";
}

TEST_F(TrainTest, AnEmptyDistanceSpanIsFullAtOrWithinItAndNothingBeyond) {
    // With both ends equal the span has no width to divide by, so the result is a plain step: 1 at
    // 20 or nearer, 0 beyond.
    train->cam_distance_min = 20.0f;
    train->cam_distance_max = 20.0f;
    for (const auto& [distance, closeness] : {std::pair{25.0f, 0.0f}, {20.0f, 1.0f}, {10.0f, 1.0f}}) {
        place_at_distance(distance);
        EXPECT_EQ(train->get_cam_percentage(), closeness) << distance;
    }
}

TEST_F(TrainTest, ARetreatPushesBackHarderAndLongerTheCloserTheTrainIs) {
    const struct {
        float distance;
        float push;
        double seconds;
    } cases[] = {{30.0f, -1.875f, 3.5}, {21.0f, -3.4375f, 4.75}};
    for (const auto& c : cases) {
        place_at_distance(c.distance);
        // Puts the train back at its normal speed, so that the second case does not start from
        // what the first retreat left behind.
        train->set_curr_speed(train->speed);
        eng::start(train->retreat());
        EXPECT_NEAR(train->get_damage_speed(), c.push, 1e-4f) << c.distance;
        // The push is read 0.1 s before its expected end and again 0.1 s after it, which pins the
        // length without relying on an exact frame.
        world.step_seconds(c.seconds - 0.1);
        EXPECT_LT(train->get_damage_speed(), 0.0f) << c.distance;
        world.step_seconds(0.2);
        EXPECT_EQ(train->get_damage_speed(), 0.0f) << c.distance;
    }
}

TEST_F(TrainTest, SalvoSizesGrowAtEveryEighthOfHealthLost) {
    const struct {
        float h;
        int size;
    } cases[] = {{1.0f, 1},   {0.876f, 1}, {0.875f, 2}, {0.626f, 2}, {0.625f, 3},
                 {0.376f, 3}, {0.375f, 4}, {0.126f, 4}, {0.125f, 5}, {0.0f, 5}};
    for (const auto& c : cases) EXPECT_EQ(Boss_Trem::salvo_size(c.h), c.size) << c.h;
}

TEST_F(TrainTest, WithNoFingerEverDownAimedShotsFlyStraightDownTheRoad) {
    train->salvo();
    const std::vector<ProjEnemyBasic*> fired = shots();
    // At full health a salvo is a single shot. The check has to stop the test on failure because
    // the next line reads the first element.
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_TRUE(
        fired[0]->get_global_basis().get_column(2).normalized().is_equal_approx(eng::Vector3(0, 0, 1)));
}

TEST_F(TrainTest, RowsPlaceTheirShotsEvenlyUpToSixAndAHalfUnitsOut) {
    const struct {
        std::vector<int> pattern;
        std::vector<float> xs;
    } cases[] = {{{1, 1}, {-1.75f, 1.75f}},
                 {{1, 0, 1}, {-3.5f, 3.5f}},
                 {{1, 1, 1, 1}, {-5.25f, -1.75f, 1.75f, 5.25f}},
                 {{1, 1, 1, 1, 1}, {-6.5f, -3.25f, 0.0f, 3.25f, 6.5f}}};
    const float origin_x = train->constant_shooting_origin->get_global_position().x;
    for (const auto& c : cases) {
        // Shots of the previous row are taken away first, or they would be counted with this one.
        for (ProjEnemyBasic* shot : shots()) ObjectPool::repool_or_free(shot);
        world.tree.step_frames(1);
        Level::CmdRef row = train->cmd_shoot_basic_line(0.0, c.pattern);
        row->_prepare();
        row->_cmd_process(0.0);
        std::vector<float> xs;
        for (const ProjEnemyBasic* shot : shots()) {
            xs.push_back(shot->get_global_position().x - origin_x);
            EXPECT_FLOAT_EQ(shot->speedMultiplier, 0.5f);
        }
        // The order in which shots are found need not follow the row from left to right, so the
        // positions are sorted before they are compared.
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), c.xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4f);
    }
}

TEST_F(TrainTest, ShotsFromEveryCannonAndAFullRowLeaveTheOpenTrainAndItsFacesUnharmed) {
    // Faces and train are opened first because a closed train would take no damage from a hit, and
    // the test would then pass whether or not its own shots struck it.
    train->open_faces(train->get_faces());
    train->set_vulnerable(true);
    world.tree.step_frames(1);
    for (int i = 0; i < int(Boss_Trem::CANNONS.size()); ++i)
        train->shoot_front(train->heavy_shot, train->get_cannon(i));
    Level::CmdRef row = train->cmd_shoot_basic_line(0.0, {1, 1, 1, 1, 1});
    row->_prepare();
    row->_cmd_process(0.0);
    // The shots get a few frames near the train to meet its hit areas before the healths are read.
    world.tree.step_frames(3);
    EXPECT_EQ(shots().size(), Boss_Trem::CANNONS.size() + 5u);
    EXPECT_EQ(train->get_health()->get_health_percentage(), 1.0f);
    for (const eng::Weak<Boss_Trem_Face>& face : train->get_faces())
        EXPECT_EQ(face->get_health()->get_health_percentage(), 1.0f) << face->get_name();
}

TEST_F(TrainTest, AFaceDeathPiercesTheClosedTrainForSixAndAFullDestructionOpensItForFifty) {
    Health* health = train->get_health();
    const float full = health->get_health();
    Boss_Trem_Face* left = train->get_graphic()->face_left.get();
    Level::CmdRef opening = train->cmd_open_faces_and_close_them({left});
    opening->_prepare();
    // Gives the command time to open the face, which starts dead, so that the damage that follows
    // can kill it.
    run(*opening, 0.1);
    left->get_health()->damage(std::make_shared<Health::DamageData>(left->max_health));
    EXPECT_TRUE(health->invulnerable);
    EXPECT_FLOAT_EQ(health->get_health(), full - 6.0f) << "the face's death goes through the closed train";
    // The command notices only when it is processed that its one face is dead. That single frame
    // opens the train and takes 50 on top of the 6 from the face: 56 in all.
    run(*opening, LevelWorld::FRAME);
    EXPECT_FALSE(health->invulnerable);
    EXPECT_FLOAT_EQ(health->get_health(), full - 56.0f);
    run(*opening, 1.5);
    EXPECT_FALSE(health->invulnerable) << "open for 1.6 s";
    // Together with the 1.5 s before, this makes 1.65 s, just past the 1.6 s for which the train
    // stays open.
    run(*opening, 0.15);
    EXPECT_TRUE(health->invulnerable);
}

TEST_F(TrainTest, MissingPartsAreReportedOnceEachAndAFacelessOpeningCountsAsDestroyed) {
    LogCapture log;
    auto made = eng::load<eng::PackedScene>(Boss_Trem::SCENE_PATH)->instantiate_as<Boss_Trem>();
    for (const char* part : {"BossTrain/faceTrain3", "Cannons/Cannon Left far", "BossTrain/Adao"}) {
        // The parts are taken out before the train enters the tree, so it is already incomplete
        // when it becomes ready.
        eng::Node* node = made->get_node_or_null(part);
        ASSERT_NE(node, nullptr) << part;
        node->get_parent()->remove_child(node);
    }
    made->constant_shooting_origin = nullptr;
    Boss_Trem* bare = world.level->add_child(std::move(made));
    world.tree.step_frames(1);
    take_hits_at_once(*bare);
    const float full = bare->get_health()->get_health();
    Level::CmdRef fight = bare->cmd_boss();
    fight->_prepare();
    run(*fight, 1.2);
    const auto reports = [&log] {
        std::vector<std::string> boss;
        for (const std::string& line : log.problems)
            if (line.starts_with("[BOSS]")) boss.push_back(line);
        return boss;
    };
    // The whole list is compared, so a second report of the same part during the 1.2 s of fight
    // would fail the test as surely as a missing one.
    EXPECT_EQ(reports(), (std::vector<std::string>{"[BOSS] The train has no left face",
                                                   "[BOSS] The train has no Cannon Left far",
                                                   "[BOSS] The train has no constant_shooting_origin",
                                                   "[BOSS] The train has no BossTrain/Adao"}));
    EXPECT_FLOAT_EQ(bare->get_health()->get_health(), full - 50.0f)
        << "the first opening has no face and counts as destroyed at 1 s";
    EXPECT_EQ(bare->get_faces().size(), 2u);
}

TEST_F(TrainTest, KeyKDrainsAHundredASecondFromTheClosedTrainWhileHeld) {
    Health* health = train->get_health();
    // The train has to be closed here, or the test would not show that the key's drain gets past
    // invulnerability.
    ASSERT_TRUE(health->invulnerable);
    const float before = health->get_health();
    eng::InputEventKey key;
    key.keycode = eng::Key::K;
    key.pressed = true;
    eng::Input::parse_input_event(key);
    world.step_seconds(1.0);
    // Input state is shared by the whole program, so the release also keeps the key from staying
    // down for later tests.
    key.pressed = false;
    eng::Input::parse_input_event(key);
    EXPECT_NEAR(before - health->get_health(), 100.0f, 2.0f);
    const float after = health->get_health();
    world.step_seconds(0.5);
    EXPECT_EQ(health->get_health(), after) << "nothing once it is up";
}

TEST_F(TrainTest, ARandomPartIsADistinctShuffledSelection) {
    const Boss_Trem::Faces faces = train->get_faces();
    // There are three faces, so asking for 5 returns 3, and asking for 0 returns an empty list for
    // which the pair loops do nothing.
    for (int amount : {0, 2, 3, 5}) {
        const Boss_Trem::Faces part = Boss_Trem::get_only_random_part(faces, amount);
        EXPECT_EQ(int(part.size()), std::min(amount, 3));
        for (std::size_t i = 0; i < part.size(); ++i)
            for (std::size_t j = i + 1; j < part.size(); ++j) EXPECT_NE(part[i].get(), part[j].get());
    }
}

}  // namespace
