/*
 * Runs the hand boss in a playing level and checks its moves, shots and special attacks frame by
 * frame. Two static helpers are tested alone; the rest uses HandTest, whose run queues a command,
 * steps the level and watches a condition. cant_sub_attack is up during a move and cant_attack
 * during a punch or tap attack, and from these two flags the tests see whether motions overlap.
 * Shots and cracks are looked up under the provider's topmost node.
 */
#include "game/elements/enemy/bosses/hand/ai_boss_evil_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/character_body_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/bosses/hand/boss_hand_animation_tree.h"
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "game/systems/projectile/projectile_costellation.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

const eng::Vector3 RIGHT(1, 0, 0);
const eng::Vector3 BACK(0, 0, 1);

TEST(Boss_EvilHand, ATapNearTheLastOneIsPushedSoTheyLandAtLeastTwoApart) {
    struct Case {
        eng::Vector3 previous, drawn, landed;
    };
    // A tap closer than 2 is moved by a full 2, not just out to a distance of 2: one drawn at z
    // -0.5 lands at -2.5. Two equal points have no line between them, so +Z is used.
    const Case cases[] = {
        {{0, 1, 0}, {3, 1, 0}, {3, 1, 0}},  // far enough: kept
        {{0, 1, 0}, {2, 1, 0}, {2, 1, 0}},  // exactly 2
        {{0, 1, 0}, {1, 1, 0}, {3, 1, 0}},  // pushed 2 further along the line
        {{0, 1, 0}, {0, 1, -0.5f}, {0, 1, -2.5f}},
        {{4, 1, 4}, {4, 1, 4}, {4, 1, 6}},  // on the same point: toward the camera
    };
    for (const Case& c : cases) {
        const eng::Vector3 landed = Boss_EvilHand::tap_point_after(c.previous, c.drawn);
        EXPECT_TRUE(landed.is_equal_approx(c.landed)) << landed.x << "," << landed.z;
        EXPECT_GE((landed - c.previous).length(), 2.0f - 1e-4f);
    }
}

TEST(Boss_EvilHand, DirectionsTurnByAtMostFifteenDegrees) {
    eng::seed(103);
    for (int i = 0; i < 50; ++i) {
        const eng::Vector3 d = Boss_EvilHand::get_direction(RIGHT);
        EXPECT_LE(std::abs(std::atan2(d.z, d.x)), 15.0f * 3.14159265f / 180.0f + 1e-5f);
        EXPECT_NEAR(d.length(), 1.0f, 1e-5f);
    }
}

// The hand in a playing level, the arena's origin at the world's origin.
struct HandTest : testing::Test {
    // Runs after the member initialisers below, spawn among them, so a test's draws begin at the
    // seed whatever spawning drew.
    HandTest() { eng::seed(53); }

    LogCapture log;
    LevelWorld world;
    TestLevelProvider provider{world.level};
    bool finished = false;
    // Members are initialised in the order they are written: the hand needs world, and body and
    // tree need the hand, so this order must stay.
    Boss_EvilHand* hand = spawn();
    eng::CharacterBody3D* body = hand->body.get();
    BossHandAnimationTree* tree = hand->tree.get();

    Boss_EvilHand* spawn() {
        world.tree.step_frames(1);
        return dynamic_cast<Boss_EvilHand*>(
            world.objs->create_object(eng::load<eng::PackedScene>(Boss_EvilHand::SCENE_PATH), "boss", {}));
    }
    template <class T>
    std::vector<T*> spawned() {
        eng::Node3D* elements = provider.get_topmost_node();
        return elements ? elements->find_children_of_type<T>() : std::vector<T*>{};
    }
    // Runs `command` in the level and steps until `done` or `seconds` have passed; whether it was done.
    bool run(Level::CmdRef command, double seconds, const std::function<bool()>& done = {}) {
        finished = false;
        // The flag is set by a second command behind the first in the array, so finished means
        // that the first has run to its end. A command left over from an earlier run would set the
        // same flag.
        world.level->cmd_array(
            {std::move(command), cmd_callable(eng::Callable<void()>([this] { finished = true; }))});
        // The condition is asked after every frame, so done can also record what it sees on the
        // way. It replaces the test of finished, so a done that should wait for the end has to
        // return finished itself.
        for (int frame = 0; frame < int(seconds * 60.0); ++frame) {
            world.tree.step_frames(1);
            if (done ? done() : finished) return true;
        }
        return false;
    }
};

TEST_F(HandTest, MovesStayInTheMovementBoxAtTheBodysHeight) {
    ASSERT_TRUE(body && tree);
    const eng::AABB box = hand->aabb_movement->get_aabb();
    for (const eng::Vector3 direction : {RIGHT, -RIGHT, BACK, -BACK, RIGHT + BACK, -RIGHT - BACK}) {
        for (const float distance : {1.5f, 4.0f, 40.0f}) {
            const eng::Vector3 target = hand->move_target(direction, distance);
            EXPECT_FLOAT_EQ(target.y, hand->original_position.y);
            EXPECT_GE(target.x, box.position.x - 1e-4f);
            EXPECT_LE(target.x, box.end().x + 1e-4f);
            EXPECT_GE(target.z, box.position.z - 1e-4f);
            EXPECT_LE(target.z, box.end().z + 1e-4f);
        }
    }
    ASSERT_TRUE(run(hand->cmd_move(RIGHT, 4.0f), 5.0));
    EXPECT_FALSE(hand->cant_sub_attack);
    // Even a move of 1.5 turned by the full fifteen degrees gets 1.5 * cos(15) = 1.449 to the
    // side, just above this limit.
    EXPECT_GT(body->get_position().x, 1.4f) << "1.5 to 4 to the right of the centre";
    EXPECT_FLOAT_EQ(body->get_position().y, hand->original_position.y);
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(HandTest, NormalShootingFiresOneRingOrWithTwoFingersRaisedAPairTurningApart) {
    struct Case {
        float two_fingers;
        bool cant_attack;
        std::vector<int> turns;  // the sign of each ring's turn, in order
        double seconds;          // the shooting's length
    };
    // The pair begins at exactly 0.9, with 0.89 still firing one ring. The second ring makes the
    // shooting 0.75 s longer, and the silenced case takes the same 2.1 s without any ring.
    const Case cases[] = {
        {0.0f, false, {-1}, 1.35},
        {0.89f, false, {-1}, 1.35},
        {0.9f, false, {-1, 1}, 2.1},
        {1.0f, true, {}, 2.1},  // silenced during a special attack, its pauses kept
    };
    for (const Case& c : cases) {
        tree->two_fingers = c.two_fingers;
        hand->cant_attack = c.cant_attack;
        const std::uint64_t start = world.tree.get_process_frames();
        ASSERT_TRUE(run(hand->cmd_normal_shooting(), 3.0));
        EXPECT_NEAR(double(world.tree.get_process_frames() - start) / 60.0, c.seconds, 3.0 / 60.0);
        std::vector<int> turns;
        for (Projectile_Costellation* ring : spawned<Projectile_Costellation>()) {
            turns.push_back(ring->get_rotation().y < 0.0f ? -1 : 1);
            EXPECT_NEAR(ring->get_global_position().y, 0.5f, 1e-4f);
            // A ring left alive would be found again by spawned in the next case and spoil its
            // count.
            ring->delete_();
        }
        EXPECT_EQ(turns, c.turns) << c.two_fingers;
        world.tree.step_frames(1);
    }
}

TEST_F(HandTest, AFanAimedWithNoFingerDownFliesStraightBack) {
    ASSERT_TRUE(run(hand->cmd_shoot_to_player(hand->primary_shot_origin.get(), 0.0), 1.0));
    const std::vector<ProjEnemyBasic*> shots = spawned<ProjEnemyBasic>();
    ASSERT_EQ(shots.size(), 3u);
    std::vector<float> degrees;
    for (const ProjEnemyBasic* shot : shots) {
        const eng::Vector3 along = shot->get_global_basis().get_column(2);
        // Column 2 is the shot's own Z axis, and atan2(x, z) is zero along +Z, so the three sorted
        // angles show a fan centred on +Z with 2.5 degrees between neighbours.
        degrees.push_back(std::atan2(along.x, along.z) * 180.0f / 3.14159265f);
        EXPECT_GE(shot->speedMultiplier, 0.9f);
        EXPECT_LE(shot->speedMultiplier, 1.1f);
    }
    std::sort(degrees.begin(), degrees.end());
    EXPECT_NEAR(degrees[0], -2.5f, 0.01f);
    EXPECT_NEAR(degrees[1], 0.0f, 0.01f);
    EXPECT_NEAR(degrees[2], 2.5f, 0.01f);
}

TEST_F(HandTest, APunchGoesAcrossTheScreenAndEndsWhereItBeganUnturned) {
    body->set_position(eng::Vector3(2.0f, hand->original_position.y, -3.0f));
    bool silenced = false;
    ASSERT_TRUE(run(hand->cmd_punch(), 6.0, [&] {
        // The flag is down again once the punch has finished, so it has to be collected while the
        // frames run.
        silenced = silenced || hand->cant_attack;
        return finished;
    }));
    EXPECT_TRUE(silenced);
    EXPECT_FALSE(hand->cant_attack);
    const eng::Vector3 at = body->get_position();
    // The body starts at x 2 but comes to rest at x 0; its height and z are the same as before.
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, hand->original_position.y, 1e-3f);
    EXPECT_NEAR(at.z, -3.0f, 1e-3f);
    EXPECT_NEAR(body->get_rotation().z, 0.0f, 1e-4f);
    EXPECT_NEAR(tree->punch, 0.0f, 1e-3f);
}

TEST_F(HandTest, SpecialsWaitForAMoveAndMovesWaitForSpecials) {
    // A move first: the tap attack that comes due meanwhile waits for it.
    bool overlapped = false;
    // Shared by both runs and not reset between them, so a single frame with both flags up fails
    // the checks that follow.
    const auto watch = [&] {
        overlapped = overlapped || (hand->cant_attack && hand->cant_sub_attack);
        return finished;
    };
    ASSERT_TRUE(
        run(cmd_parallel_complete({hand->cmd_move(RIGHT), hand->cmd_tap_attack(0.5, 2)}), 15.0, watch));
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(spawned<Boss_Hand_Fissure>().size(), 2u) << "a crack for each tap";
    // A tap attack first: the move waits; the body stays where the last tap left it until the attack ends.
    ASSERT_TRUE(
        run(cmd_parallel_complete({hand->cmd_tap_attack(0.5, 1), hand->cmd_move(-RIGHT)}), 15.0, watch));
    EXPECT_FALSE(overlapped);
    EXPECT_LT(body->get_position().x, -1.4f);
}

TEST_F(HandTest, ANewerMotionTakesTheBodyAndOnlyItClearsTheFlags) {
    // Goes straight to the level and not through run, because the punch must still be under way
    // when the tap attack begins.
    world.level->cmd(hand->cmd_punch());
    world.tree.step_frames(30);
    ASSERT_TRUE(hand->cant_attack);
    bool cleared_early = false;
    // Holds the last value seen, so it ends false only if touching was down on the frame the
    // attack finished.
    bool tapping = true;
    ASSERT_TRUE(run(hand->cmd_tap_attack(0.5, 1), 5.0, [&] {
        // The punch's own end would have come by now; it must not clear the tap's flag.
        if (!finished && tree->touching) cleared_early = cleared_early || !hand->cant_attack;
        tapping = tree->touching;
        return finished;
    }));
    EXPECT_FALSE(cleared_early);
    EXPECT_FALSE(tapping);
    EXPECT_FALSE(hand->cant_attack);
    // Five seconds in which any rest of the punch that still ran would raise the flag or move the
    // body.
    world.tree.step_frames(300);
    EXPECT_FALSE(hand->cant_attack) << "the overtaken punch never comes back";
    EXPECT_NEAR(body->get_position().y, hand->original_position.y, 1e-3f);
}

TEST_F(HandTest, ItsOwnRingsFansAndCracksNeverHurtIt) {
    tree->two_fingers = 1.0f;
    ASSERT_TRUE(run(cmd_parallel_complete({hand->cmd_normal_shooting(),
                                           hand->cmd_shoot_to_player(hand->secondary_shot_origin.get(), 0.5),
                                           hand->cmd_tap_attack(0.5, 3)}),
                    10.0));
    EXPECT_FALSE(spawned<Boss_Hand_Fissure>().empty());
    // Shots and cracks get three more seconds to touch the hand after the commands have ended.
    world.step_seconds(3.0);
    EXPECT_FLOAT_EQ(hand->health_fraction(), 1.0f);
}

}  // namespace
