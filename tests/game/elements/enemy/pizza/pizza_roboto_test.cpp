/*
 * Puts pizza robotos on a road and checks how they meet a finger, when they leave, and how they
 * come out of a level wave or a killed splitter. Walkers are placed directly or handed over by a
 * wave group, and a splitter passes its group and its direction of travel on to the walker it
 * leaves. Scores are counted through the score manager's signal, and walkers that may be freed are
 * watched through weak references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_wave.h"
#include "game/systems/level/level_wave_group.h"
#include "game/systems/score/score_manager.h"
#include "tests/game/elements/enemy/road_world.h"
#include "tests/support/log_capture.h"

namespace {

struct PizzaTest : testing::Test, RoadWorld {
    ScoreManager* scores = level->add_new<ScoreManager>();
    // Number of payments, not their amount. A test with several cases has to reset it itself.
    int paid = 0;

    PizzaTest() {
        step(2);
        scores->score_gained.connect([this] { ++paid; });
    }
};

TEST_F(PizzaTest, FingerInTheWay) {
    struct Case {
        const char* name;
        bool pressable;
        bool scores;
        bool finger_hurt;
    };
    // Either way the walker dies on the finger. A pressable one pays for it, while a plain one
    // costs the player hit points and pays nothing.
    for (const Case c : {Case{"pressable", true, true, false}, Case{"plain", false, false, true}}) {
        SCOPED_TRACE(c.name);
        paid = 0;
        auto* pizza = place<AI_Pizza_Roboto>(AI_Pizza_Roboto::SCENE_PATH, eng::Vector3(0, 0, -1));
        pizza->pressable = c.pressable;

        const eng::Weak<AI_Pizza_Roboto> held = pizza;
        const int hp_before = player->hp;
        // Far enough ahead that the finger's body is past its first moments when they meet.
        press(0, eng::Vector3(0, 0, 2.0f));
        step_seconds(1.5);
        EXPECT_FALSE(held.get()) << "it died";
        EXPECT_EQ(paid > 0, c.scores);
        if (c.finger_hurt) {
            EXPECT_LT(player->hp, hp_before);
        }
        lift(0);
        step_seconds(0.5);
        // Makes up for the damage of this case, so the next one doesn't start with a weakened
        // player.
        player->heal(3);
    }
}

TEST_F(PizzaTest, WalkerGoes) {
    struct Case {
        const char* name;
        eng::Vector3 at;
        double lifetime;
        double gone_by;
        bool leaves_screen;
    };
    // Each walker is checked 0.1 s before its time and again 0.05 s after it: the first must live
    // at 2.9 s from a limit of about 3 s and be gone soon after. A lifetime of -1 sets no such
    // limit, so the second goes because it was not seen for 20 s. The third is moved away after
    // about a second in view.
    const std::vector<Case> cases{
        {"lifetime of 3 s", eng::Vector3(0, 0, -3), 3.0, 3.05, false},
        {"never seen", eng::Vector3(400, 0, 0), -1.0, 20.05, false},
        {"seen, then off screen", eng::Vector3(0, 0, -3), -1.0, 1.05, true},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* pizza = place<AI_Pizza_Roboto>(AI_Pizza_Roboto::SCENE_PATH, c.at);
        pizza->timeLeft = c.lifetime;
        // Standing still, a walker can't enter or leave the view by itself, so the case alone
        // decides what is seen.
        pizza->walkVelocity = eng::Vector3();
        const eng::Weak<AI_Pizza_Roboto> held = pizza;
        step_seconds(c.gone_by - 0.1);
        ASSERT_TRUE(held.get());
        if (c.leaves_screen) held.get()->set_position(eng::Vector3(400, 0, 0));
        step_seconds(0.15);
        EXPECT_FALSE(held.get());
    }
    // Of the three ways to go, the unseen one is the one that logs, hence a count of exactly one.
    EXPECT_EQ(log.count("[PIZZA] 'PizzaRoboto, of Level, of root' was never seen: it goes"), 1);
}

// A wave of a level holds its walkers from the level's start and, once their healths' first immunity is
// over, hands them over to their group of the level's objects: each walker's contact area meets its
// own body there, and must spare it.
TEST_F(PizzaTest, WalkerReleasedByAWaveLives) {
    auto* stretch = level->add_new<Level>("Stretch");
    stretch->add_new<LevelObjectsController>("Objects");
    for (const std::string_view path : {AI_Pizza_Roboto::SCENE_PATH, AI_Pizza_Roboto::RUSTY_SCENE_PATH,
                                        AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH}) {
        SCOPED_TRACE(path);
        auto wave = std::make_unique<LevelWave>();
        wave->set_aabb(eng::AABB(eng::Vector3(-1, 0, -1), eng::Vector3(2, 1, 2)));
        wave->set_position(eng::Vector3(0, 0, -3));
        auto* group = wave->add_new<LevelWaveGroup>("Enemies");
        group->group_name = "walkers";
        auto* pizza = group->add_child(eng::load<eng::PackedScene>(path)->instantiate_as<AI_Pizza_Roboto>());
        pizza->walkVelocity = eng::Vector3();
        // The clock here moves too slowly for the first immunity to pass on its own.
        Health::FindHealth(pizza, true, true)->immunity_after_ready = 0.0f;
        // Moving the unique_ptr into the tree below doesn't move the nodes themselves, so this
        // reference stays good.
        const eng::Weak<AI_Pizza_Roboto> held = pizza;
        LevelWave* holding = stretch->add_child(std::move(wave));
        step(2);
        // The wave is started by hand after two frames in the tree. The second that follows leaves
        // time for the handover and for the contact area to meet the walker's own body.
        holding->start_wave();
        step_seconds(1.0);
        ASSERT_TRUE(held.get());
        EXPECT_FALSE(held.get()->is_queued_for_deletion());
        // The waves of all three scenes use the group name "walkers", so this walker is removed
        // before the next scene is tried.
        held.get()->queue_free();
        step(1);
    }
}

TEST_F(PizzaTest, SplitterSendsItsWalkerAlongItsSpawnDirection) {
    struct Case {
        eng::Vector3 velocity;
        eng::Vector3 increment;
        eng::Vector3 direction;
        eng::Vector3 velocity_after;
        eng::Vector3 increment_after;
    };
    // Both vectors are turned by the angle that brings the velocity onto the direction, and they
    // keep their lengths. In the second case a direction of length 3 still gives a speed of 2 and
    // an increment of 1. In the third, the turn that takes +z to +x takes the increment from +x to
    // -z.
    const std::vector<Case> cases{
        {{0, 0, 2}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}},
        {{0, 0, 2}, {0, 0, 1}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}},
        // The increment leans 90° off the velocity and keeps leaning 90° off the new direction.
        {{0, 0, 2}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        // The walker is outside the scene tree, since send_along works on its velocity values
        // alone.
        AI_Pizza_Roboto walker;
        walker.walkVelocity = c.velocity;
        walker.walkVelocityAdd = c.increment;
        AI_Pizza_Roboto_Shooter::send_along(walker, c.direction);
        EXPECT_NEAR((walker.walkVelocity - c.velocity_after).length(), 0.0f, 1e-5f);
        EXPECT_NEAR((walker.walkVelocityAdd - c.increment_after).length(), 0.0f, 1e-5f);
    }
}

TEST_F(PizzaTest, KilledSplitterLeavesAnImmuneWalkerInItsGroup) {
    auto* splitter =
        place<AI_Pizza_Roboto_Shooter>(AI_Pizza_Roboto_Shooter::SCENE_PATH, eng::Vector3(0, 0, -3));
    // The walker left behind must take this direction: its whole speed of 2.2 shows in x and
    // nothing remains in z.
    splitter->spawn_direction = eng::Vector3(1, 0, 0);
    splitter->add_to_group("road_pizzas");
    step_seconds(0.5);
    splitter->get_health()->damage_kill(nullptr, true);
    step(1);
    const std::vector<AI_Pizza_Roboto*> left = level->find_children_of_type<AI_Pizza_Roboto>(false);
    ASSERT_EQ(left.size(), 1u);
    AI_Pizza_Roboto* walker = left[0];
    EXPECT_TRUE(walker->is_in_group("road_pizzas"));
    EXPECT_NEAR(walker->walkVelocity.x, 2.2f, 1e-4f);
    EXPECT_NEAR(walker->walkVelocity.z, 0.0f, 1e-4f);
    // The walker is still alive at this point and has paid nothing, so one payment is all there
    // can be.
    EXPECT_EQ(paid, 1) << "the splitter's own score";
}

}  // namespace
