/*
 * Drives walkers through frames of 1/60 s and checks when they move, jump, stop, hit and die, and
 * when they act. The fixture adds a walker to the shared tree, lets the test configure it, and
 * then steps time; the test walker's overridden hooks count what the walk did in between. Plain
 * walks and jumps run as a table of timed marks, while contacts, the screen gate and carried-over
 * velocity have tests of their own. The last test needs no walker and checks how an element builds
 * its full name from its ancestors.
 */
#include "game/systems/general_ai/ai_walk_and_do.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/character_body_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_token.h"
#include "tests/game/elements/enemy/projectiles/damage_area/dealer_fixture.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"

namespace {

// A walker that walks itself, or the body it is given, and counts its hooks.
class TestWalker : public eng::Clones<TestWalker, AI_WalkAndDo> {
public:
    // Null means the walker moves itself. Otherwise the body is a child node owned by the walker.
    eng::Node3D* body = nullptr;
    int acts = 0;
    int walks = 0;
    int jumps = 0;

    eng::Node3D* get_body() override { return body ? body : this; }

protected:
    // The walk advances only through this call, once per physics step, and the counting hooks
    // below record what it does.
    void ai_physics_process(double delta) override { ai_physics_walk_and_do(get_body(), delta); }
    void ai_after_walk() override { ++acts; }
    void ai_before_walk() override { ++walks; }
    void ai_when_jump() override { ++jumps; }
};

struct WalkerTest : testing::Test, DealerFixture {
    // The setup runs when the walker is already in the tree but before a frame is stepped, so what
    // it sets must still take effect on the first step.
    TestWalker* add_walker(const std::function<void(TestWalker&)>& setup = {}) {
        auto* walker = tree.get_root()->add_new<TestWalker>("Walker");
        if (setup) setup(*walker);
        return walker;
    }
    // A walker moving a character body, a ball of radius 0.5, at `at`.
    TestWalker* add_body_walker(eng::Vector3 at, const std::function<void(TestWalker&)>& setup = {}) {
        // The setup runs before the body exists, so it must not use the walker's body, which is
        // still null there.
        TestWalker* walker = add_walker(setup);
        auto* body = walker->add_new<eng::CharacterBody3D>("Body");
        body->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.5f));
        body->set_position(at);
        walker->body = body;
        return walker;
    }
    // Rounds to whole frames rather than truncating: a difference such as 1.9 - 1.05 may come out
    // a hair under 51 frames, and truncation would then drop one.
    void step_seconds(double seconds) { step(int(std::lround(seconds * 60.0))); }
};

// The walks of the table: where the walker stands at given times, and when it acts.
struct Mark {
    // Marks must be in ascending order, since the test steps by the difference from the mark
    // before.
    double at;   // seconds since the walker entered the tree
    float z;     // where it stands
    bool acted;  // whether it has acted by then
};
struct WalkCase {
    std::string name;
    std::function<void(TestWalker&)> setup;
    std::vector<Mark> marks;
};

class WalkTable : public WalkerTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTable, CoversItsDistanceThenActsOnce) {
    TestWalker* walker = add_walker(GetParam().setup);
    double now = 0.0;
    for (const Mark& mark : GetParam().marks) {
        step_seconds(mark.at - now);
        now = mark.at;
        EXPECT_NEAR(walker->get_position().z, mark.z, 0.02f) << "at " << mark.at << " s";
        EXPECT_EQ(walker->acts, mark.acted ? 1 : 0) << "at " << mark.at << " s";
    }
    // The walk begins once, however many jumps it is made of.
    EXPECT_EQ(walker->walks, 1);
}

INSTANTIATE_TEST_SUITE_P(Walks, WalkTable,
                         testing::Values(WalkCase{"ZeroDistanceStepsOnceAndStops",
                                                  [](TestWalker& w) {
                                                      w.walkAndStop = true;
                                                      // One frame at 6 units/s covers 0.1. The mark at 1 s
                                                      // repeats that position to show that nothing moves
                                                      // after the stop.
                                                      w.walkVelocity = eng::Vector3(0, 0, 6);
                                                  },
                                                  {{1.0 / 60.0, 0.1f, true}, {1.0, 0.1f, true}}},
                                         WalkCase{"JumperUsedUpBeforeItsFirstJumpStays",
                                                  [](TestWalker& w) {
                                                      w.useTweenJumpInstead = true;
                                                      // The start at z = 3 shows that the walker acts
                                                      // where it stands, without a jump and without being
                                                      // put back at the origin.
                                                      w.set_position(eng::Vector3(0, 0, 3));
                                                  },
                                                  {{0.5, 3.0f, true}, {2.0, 3.0f, true}}},
                                         WalkCase{"SevenUnitsInJumpsOfFive",
                                                  [](TestWalker& w) {
                                                      w.useTweenJumpInstead = true;
                                                      // The first jump covers 5 and the second is cut to
                                                      // the 2 that are left. The marks at 1.9 s and 3.3 s
                                                      // fall in the rests after the jumps, so the act
                                                      // comes only after the last rest, not on landing.
                                                      w.distanceMax = 7.0f;
                                                  },
                                                  {{1.05, 5.0f, false},
                                                   {1.9, 5.0f, false},
                                                   {2.45, 7.0f, false},
                                                   {3.3, 7.0f, false},
                                                   {3.5, 7.0f, true}}}),
                         [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST_F(WalkerTest, DefaultBoostFadesFromFourAndAQuarterOverTwoAndAHalfSeconds) {
    TestWalker* walker = add_walker([](TestWalker& w) { w.walkVelocity = eng::Vector3(0, 0, 1); });
    step(1);
    EXPECT_NEAR(walker->get_boost(), 4.25f, 0.1f);
    // One frame has already been stepped, so taking it off lands on 1.25 s, half of the fade.
    step_seconds(1.25 - 1.0 / 60.0);
    // Ease-out quadratic at half time has done three quarters of the change.
    EXPECT_NEAR(walker->get_boost(), 4.25f * 0.25f, 0.1f);
    // This makes 2.65 s in all, past the end of the fade, so the boost can be compared with
    // exactly zero.
    step_seconds(1.4);
    EXPECT_FLOAT_EQ(walker->get_boost(), 0.0f);
    const float z = walker->get_position().z;
    step(60);
    EXPECT_NEAR(walker->get_position().z - z, 1.0f, 0.001f) << "the plain velocity once the boost is gone";
    EXPECT_EQ(walker->acts, 0) << "a walker that is not walk-and-stop never stops";
}

TEST_F(WalkerTest, StoppedWalkerOnAFingerHitsItWheneverItsImmunityAllowsAndOnlyThatFinger) {
    auto* player = tree.get_root()->add_new<Player>();
    auto* first = add_victim<PlayerToken>(player, "FirstFinger", eng::Vector3(-3, 0, 0));
    auto* second = add_victim<PlayerToken>(player, "SecondFinger", eng::Vector3(3, 0, 0));
    // The body stands half a unit from the second finger and about six from the first. Being
    // stopped, it stays there, so each further hit comes from the same lasting contact.
    TestWalker* walker = add_body_walker(eng::Vector3(3, 0, 0.5f), [](TestWalker& w) { w.stopped = true; });
    step(1);
    EXPECT_FLOAT_EQ(taken(second), 1.0f);
    EXPECT_FLOAT_EQ(taken(first), 0.0f);
    step(1);
    EXPECT_FLOAT_EQ(taken(second), 1.0f) << "within the 0.05 s window";
    // Brings the count to 60 frames. With hits in frames 1, 5, 9 and so on up to 57, that makes
    // 15.
    step(58);
    // One hit every fourth frame: the window of 0.05 s on the millisecond clock outlasts three frames.
    EXPECT_FLOAT_EQ(taken(second), 15.0f);
    EXPECT_FLOAT_EQ(taken(first), 0.0f);
    EXPECT_EQ(walker->acts, 0) << "stopped by hand: no act";
}

TEST_F(WalkerTest, KillsItselfOnceATenthOfASecondAfterItsFirstContactAndMovesMeanwhile) {
    add_victim(tree.get_root(), "Wall", eng::Vector3(0, 0, 1));
    // A second wall close beside the first gives the walker more than one thing to touch, yet it
    // may die only once.
    add_victim(tree.get_root(), "OtherWall", eng::Vector3(0.6f, 0, 1));
    TestWalker* walker = add_body_walker(eng::Vector3(), [](TestWalker& w) {
        w.kill_self_on_collision = true;
        w.walkVelocity = eng::Vector3(0, 0, 3);
        w.accelerationBegin = 0.0f;
    });
    Health* own = add_health(walker);
    int deaths = 0;
    own->dead.connect([&](Health*) { ++deaths; });
    step(1);
    ASSERT_TRUE(walker->paralized);
    const float touched_at = walker->body->get_position().z;
    // Four frames after the contact in frame 1 are 0.067 s, still short of the tenth of a second.
    // The three frames stepped further down make it 0.117 s, which is past it.
    step(4);
    EXPECT_TRUE(own->is_alive()) << "0.067 s after the contact";
    EXPECT_GT(walker->body->get_position().z, touched_at) << "it goes on moving";
    step(3);
    EXPECT_FALSE(own->is_alive());
    // Half a second more leaves time for a second death to show up in the count.
    step(30);
    EXPECT_EQ(deaths, 1);
}

TEST_F(WalkerTest, ScreenGateWaitsOnlyForWhatIsLeftOfTheDelaySinceTheScreenEntry) {
    struct Gate {
        double seen_for;    // seconds on screen before the stop
        double act_within;  // seconds after the stop by which it acts
    };
    // The delay is 2 s, its minimum and maximum being equal. After 3 s on screen it has run out
    // and the stop acts at once; after 0.5 s there are 1.5 s left to wait.
    for (const Gate gate : {Gate{3.0, 0.0}, Gate{0.5, 1.5}}) {
        SCOPED_TRACE(gate.seen_for);
        add_camera_rig(tree.get_root());
        TestWalker* walker = add_walker([](TestWalker& w) {
            w.stopped = true;
            w.time_after_screen_to_start_min = 2.0f;
            w.time_after_screen_to_start_max = 2.0f;
        });
        walker->needs_screen_to_start = walker->add_new<eng::VisibleOnScreenNotifier3D>();
        step_seconds(gate.seen_for);
        ASSERT_TRUE(walker->needs_screen_to_start.get()->is_on_screen());
        walker->stop();
        if (gate.act_within > 0.0) {
            EXPECT_EQ(walker->acts, 0);
            // The act is bracketed between 1.45 s and 1.55 s after the stop, which leaves room for
            // frame rounding.
            step_seconds(gate.act_within - 0.05);
            EXPECT_EQ(walker->acts, 0);
            step_seconds(0.1);
        }
        EXPECT_EQ(walker->acts, 1);
        walker->stop();
        step_seconds(3.0);
        EXPECT_EQ(walker->acts, 1) << "a second stop of the same walk acts no more";
        // Both gates share one tree, so the first walker and its camera must be gone before the
        // second round. Queued nodes are freed only when a frame runs, hence the step that
        // follows.
        for (eng::Node* child : tree.get_root()->get_children()) child->queue_free();
        step(1);
    }
}

TEST_F(WalkerTest, VelocityGainedByItsAccelerationCarriesIntoTheNextWalk) {
    TestWalker* walker = add_walker([](TestWalker& w) {
        w.walkAndStop = true;
        w.distanceMax = 1.0f;
        w.walkVelocity = eng::Vector3(0, 0, 1);
        w.walkVelocityAdd = eng::Vector3(0, 0, 1);
        w.accelerationBegin = 0.0f;
    });
    step_seconds(2.0);
    ASSERT_EQ(walker->acts, 1);
    // Starting at 1 and gaining 1 per second, the walker covers its one unit in about 0.73 s and
    // so ends near 1.7. The bound of 1.3 is loose on purpose of frame steps.
    const float reached = walker->walkVelocity.z;
    EXPECT_GT(reached, 1.3f);
    // A fresh distance and a cleared stop begin a second walk, and the walk hook counts again. Its
    // first frame adds 1/60 to the velocity already reached, not to the initial 1.
    walker->distanceMax = 1.0f;
    walker->stopped = false;
    step(1);
    EXPECT_EQ(walker->walks, 2);
    EXPECT_NEAR(walker->walkVelocity.z, reached + 1.0f / 60.0f, 1e-4f);
}

TEST_F(WalkerTest, JumperWithoutJumpRestOrConfirmationLetsEveryFrameGoOn) {
    TestWalker* walker = add_walker([](TestWalker& w) {
        w.useTweenJumpInstead = true;
        w.tweenJumpDistance = eng::Vector3();
        w.tweenWaitTimeBetween = 0.0f;
        w.distanceMax = 5.0f;
    });
    step(30);
    EXPECT_FALSE(walker->stopped) << "a jump of nothing never uses up the distance";
    EXPECT_EQ(walker->acts, 0);
}

TEST_F(WalkerTest, MissingBodyIsAnErrorAndNoStep) {
    TestWalker* walker = add_walker();
    LogCapture log;
    // The node never enters the tree, so the test owns it and has to delete it.
    auto* loose = new eng::Node3D();
    EXPECT_FALSE(walker->ai_physics_walk_and_do(loose, 1.0 / 60.0));
    delete loose;
    // The quotes are doubled because the full name brings its own pair and the message puts
    // another around it.
    EXPECT_EQ(log.count("[AI_WALK_AND_DO] no body in ''Walker, of root''!"), 1);
    ASSERT_EQ(log.problems.size(), 1u);
}

TEST(GameElement, FullNameNamesEveryAncestor) {
    // The level is in no scene tree: a parent is enough for the element to be valid, and the name
    // runs from the element outwards to the topmost ancestor.
    eng::Node3D level;
    level.set_name("Level");
    auto* pizza = level.add_new<eng::Node3D>("elements")->add_new<GameElement>("Pizza");
    EXPECT_EQ(pizza->get_full_name(), "'Pizza, of elements, of Level'");
    EXPECT_TRUE(pizza->is_valid());
    GameElement alone;
    EXPECT_FALSE(alone.is_valid()) << "without a parent";
}

}  // namespace
