/*
 * Drives tweens through a real scene tree in fixed frames and reads the results back from nodes, a
 * resource and callbacks. A tween is made by the tree or by a node and gets its tweeners before
 * its first step; after that the tree's step advances it. One made by a node is bound to it and
 * also depends on that node's process mode and on its being in the tree. For linear tweens the
 * expected value is elapsed time over duration, so 30 frames take a one-second tween halfway.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween_service.h"
#include "engine/coro/await_signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/resource.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// Durations in the tests are chosen to be whole numbers of these frames where the exact frame
// matters: 0.25 s is 15 frames and 0.5 s is 30.
constexpr double kFrame = 1.0 / 60;

// The tree owns the node, so the raw pointer is good only until the node is freed.
struct Fixture {
    SceneTree tree;
    Node3D* node = tree.get_root()->add_new<Node3D>();
};

// A resource with a tweenable field, as game data and materials are.
class Tint : public ResourceClones<Tint> {
public:
    Color color;
};
// The getter supplies the start value when no from() is given, and the setter writes the value of
// each step.
inline constexpr Property<Tint, Color> tint_color{[](const Tint& t) { return t.color; },
                                                  [](Tint& t, const Color& c) { t.color = c; }, "color"};

// A node with a method for tweens to call, so that a test can free the receiver while the tween is
// still running.
class Counter : public Clones<Counter, Node> {
public:
    std::vector<float> seen;
    void take(float v) { seen.push_back(v); }
};

}  // namespace

TEST(Tween, PropertyReachesItsTargetWithTheEasingInBetween) {
    Fixture f;
    auto tween = f.node->create_tween();
    tween->tween_property(f.node, prop::position, Vector3(4, 0, 0), 1.0)
        .set_trans(Tween::Trans::Quad)
        .set_ease(Tween::Ease::In);
    f.tree.step_frames(30, kFrame);
    // Quadratic ease-in at half the time gives 0.5 * 0.5 = 0.25 of the way to 4.
    EXPECT_NEAR(f.node->get_position().x, 4 * 0.25, 1e-4);
    f.tree.step_frames(30, kFrame);
    // The end of the run lands on the target itself, and a tween that has finished is no longer
    // valid, not merely stopped.
    EXPECT_EQ(f.node->get_position(), Vector3(4, 0, 0));
    EXPECT_FALSE(tween->is_valid());
    EXPECT_FALSE(tween->is_running());
}

TEST(Tween, SequenceOfIntervalCallbackAndParallelGroupEndsAtTheSummedTime) {
    Fixture f;
    std::vector<std::string> log;
    auto tween = f.tree.create_tween();
    // Four steps follow: the interval, the callback, the pair of x and scale, and y. A step lasts
    // as long as its longest tweener, so the pair takes 0.5 s although x is done after 0.25 s.
    tween->tween_interval(0.5);
    tween->tween_callback(
        [&] { log.push_back("callback at " + std::to_string(f.tree.get_process_frames())); });
    tween->tween_property(f.node, prop::position_x, 1.0f, 0.25);
    tween->parallel().tween_property(f.node, prop::scale, Vector3(2, 2, 2), 0.5);
    tween->tween_property(f.node, prop::position_y, 3.0f, 0.25);
    tween->step_finished.connect([&](int i) { log.push_back("step " + std::to_string(i)); });
    int finished_frame = 0;
    tween->finished.connect([&] { finished_frame = int(f.tree.get_process_frames()); });

    // One frame short of the 75 that 1.25 s takes. By now x has long been at its target and only y
    // is still moving.
    f.tree.step_frames(74, kFrame);
    EXPECT_EQ(finished_frame, 0);
    EXPECT_NEAR(f.node->get_position().x, 1.0f, 1e-6);
    f.tree.step(kFrame);
    EXPECT_EQ(finished_frame, 75);  // 0.5 + 0 + max(0.25, 0.5) + 0.25 seconds
    EXPECT_EQ(f.node->get_scale(), Vector3(2, 2, 2));
    EXPECT_EQ(f.node->get_position(), Vector3(1, 3, 0));
    // The interval fills frames 1 to 30 and the callback runs in frame 31. It uses up no time of
    // its own, since the whole sequence still ends at frame 75.
    EXPECT_EQ(log, (std::vector<std::string>{"step 0", "callback at 31", "step 1", "step 2", "step 3"}));
}

TEST(Tween, SetParallelRunsEverythingSideBySideUntilChain) {
    Fixture f;
    auto tween = f.tree.create_tween();
    tween->set_parallel();
    tween->tween_property(f.node, prop::position_x, 1.0f, 0.5);
    tween->tween_property(f.node, prop::position_y, 1.0f, 0.5);
    // chain() closes the parallel group for this tweener, so z stays at 0 until x and y are both
    // done.
    tween->chain().tween_property(f.node, prop::position_z, 1.0f, 0.5);
    f.tree.step_frames(30, kFrame);
    EXPECT_EQ(f.node->get_position(), Vector3(1, 1, 0));
    f.tree.step_frames(30, kFrame);
    EXPECT_EQ(f.node->get_position(), Vector3(1, 1, 1));
}

TEST(Tween, RelativeAndFromCompose) {
    Fixture f;
    f.node->set_position(Vector3(100, 0, 0));
    auto tween = f.tree.create_tween();
    // The target is an offset from the from() value and not from the node's 100, so the run goes
    // from (10, 0, 0) to (11, 2, 0).
    tween->tween_property(f.node, prop::position, Vector3(1, 2, 0), 1.0)
        .from(Vector3(10, 0, 0))
        .as_relative();
    // A tiny first step makes the tween write its start value while adding next to nothing to the
    // elapsed time, so the frame counts below still hold within their tolerance.
    f.tree.step(kFrame / 1000);
    EXPECT_NEAR(f.node->get_position().x, 10, 1e-3);
    f.tree.step_frames(30, kFrame);
    EXPECT_NEAR(f.node->get_position().x, 10.5f, 1e-3);
    EXPECT_NEAR(f.node->get_position().y, 1.0f, 1e-3);
    f.tree.step_frames(30, kFrame);
    EXPECT_EQ(f.node->get_position(), Vector3(11, 2, 0));
}

TEST(Tween, StartValueIsReadWhenTheTweenerBeginsUnlessTakenFromCurrent) {
    Fixture f;
    Node3D* other = f.tree.get_root()->add_new<Node3D>();
    auto tween = f.tree.create_tween();
    tween->tween_property(f.node, prop::position_x, 2.0f, 0.5).set_delay(0.5);
    tween->parallel().tween_property(other, prop::position_x, 2.0f, 0.5).from_current().set_delay(0.5);
    f.node->set_position(Vector3(1, 0, 0));
    other->set_position(Vector3(1, 0, 0));
    // One frame short of the 30 that the delay takes.
    f.tree.step_frames(29, kFrame);
    EXPECT_EQ(f.node->get_position().x, 1.0f);
    EXPECT_EQ(other->get_position().x, 1.0f);  // untouched during the delay
    f.tree.step_frames(16, kFrame);
    // 45 frames are 0.75 s, which is halfway through the run after the delay. This start was read
    // after the move to 1, so halfway to 2 is 1.5.
    EXPECT_NEAR(f.node->get_position().x, 1.5f, 1e-4);
    EXPECT_NEAR(other->get_position().x, 1.0f, 1e-4);  // half-way from 0, where it was at from_current
}

TEST(Tween, EndlessLoopsKeepGoingAndSignalEachCycle) {
    Fixture f;
    std::vector<int> loops;
    auto tween = f.tree.create_tween();
    // A count of 0 means loops without end. The from(0) below makes each cycle start again at 0;
    // otherwise later cycles would run from 1 to 1.
    tween->set_loops(0);
    tween->tween_property(f.node, prop::position_x, 1.0f, 0.25).from(0.0f);
    tween->loop_finished.connect([&](int n) { loops.push_back(n); });
    bool finished = false;
    tween->finished.connect([&] { finished = true; });
    f.tree.step_frames(60, kFrame);
    // A cycle takes 15 frames, so 60 frames complete four, and the number passed to the handler
    // counts from 1.
    EXPECT_EQ(loops, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(tween->is_running());
    EXPECT_FALSE(finished);
}

TEST(Tween, CountedLoopsSignalBetweenLoopsThenFinish) {
    Fixture f;
    std::vector<int> loops;
    int finished = 0;
    auto tween = f.tree.create_tween();
    tween->set_loops(3);
    // The offset is added to where each loop finds the node, so three loops end at 3 and not at 1.
    tween->tween_property(f.node, prop::position_x, 1.0f, 0.5).as_relative();
    tween->loop_finished.connect([&](int n) { loops.push_back(n); });
    tween->finished.connect([&] { ++finished; });
    f.tree.step_frames(120, kFrame);
    // The end of the last loop is reported by finished alone, so three loops give two
    // loop_finished signals.
    EXPECT_EQ(loops, (std::vector<int>{1, 2}));
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(f.node->get_position().x, 3.0f, 1e-5);
}

TEST(Tween, EndlessLoopOfCallbacksRunsOncePerFrame) {
    Fixture f;
    int calls = 0;
    auto tween = f.tree.create_tween();
    tween->set_loops(0);
    tween->tween_callback([&] { ++calls; });
    f.tree.step_frames(5, kFrame);
    // A cycle made only of callbacks takes no time. Without the limit of one cycle per frame, an
    // endless loop would never let the step return.
    EXPECT_EQ(calls, 5);
}

TEST(Tween, TweenOnAFreedNodeStopsWithoutTouchingIt) {
    Fixture f;
    Node3D* target = f.tree.get_root()->add_new<Node3D>();
    auto unbound = f.tree.create_tween();
    unbound->tween_property(target, prop::position, Vector3(1, 1, 1), 1.0);
    // The reverse of the unbound tween: this one is bound to the node that goes away but moves the
    // one that stays. Each way of losing a node is thus tried on its own.
    auto bound = target->create_tween();
    bound->tween_property(f.node, prop::position, Vector3(1, 1, 1), 1.0);
    bool finished = false;
    unbound->finished.connect([&] { finished = true; });
    f.tree.step(kFrame);
    target->queue_free();
    f.tree.step(kFrame);  // frees it at the end of the frame
    // Read after the node is gone, so a bound tween that still ran would show as a change in the
    // next frame.
    const Vector3 held = f.node->get_position();
    f.tree.step(kFrame);
    EXPECT_FALSE(unbound->is_valid());
    EXPECT_FALSE(bound->is_valid());
    EXPECT_FALSE(finished);
    EXPECT_EQ(f.node->get_position(), held);
    // Dead tweens leave the service as well, even though the two handles above still hold them.
    EXPECT_EQ(f.tree.service<TweenService>().get_tween_count(), 0u);
}

TEST(Tween, PauseHoldsANodeBoundTweenButNotOneWhoseNodeAlwaysProcesses) {
    Fixture f;
    Node3D* menu = f.tree.get_root()->add_new<Node3D>();
    menu->set_process_mode(Node::ProcessMode::Always);
    // The returned handle is dropped at once. The tween runs on regardless, so callers need to
    // keep a handle only if they want to control it later.
    f.node->create_tween()->tween_property(f.node, prop::position_x, 1.0f, 1.0);
    menu->create_tween()->tween_property(menu, prop::position_x, 1.0f, 1.0);
    auto unbound = f.tree.create_tween();
    unbound->tween_property(f.node, prop::position_y, 1.0f, 1.0);
    f.tree.set_paused(true);
    f.tree.step_frames(30, kFrame);
    EXPECT_EQ(f.node->get_position().x, 0.0f);
    // With no node to ask, an unbound tween stops with the tree by default.
    EXPECT_EQ(f.node->get_position().y, 0.0f);
    EXPECT_NEAR(menu->get_position().x, 0.5f, 1e-4);
    f.tree.set_paused(false);
    f.tree.step_frames(30, kFrame);
    // The paused frames are not made up for: only the 30 frames after the pause count, which gives
    // 0.5.
    EXPECT_NEAR(f.node->get_position().x, 0.5f, 1e-4);
    EXPECT_NEAR(f.node->get_position().y, 0.5f, 1e-4);
}

TEST(Tween, PauseModeProcessRunsThroughTreePause) {
    Fixture f;
    auto tween = f.node->create_tween();
    // Without this the tween would stay at 0, as the node-bound one does in the test above.
    tween->set_pause_mode(Tween::PauseMode::Process);
    tween->tween_property(f.node, prop::position_x, 1.0f, 1.0);
    f.tree.set_paused(true);
    f.tree.step_frames(30, kFrame);
    EXPECT_NEAR(f.node->get_position().x, 0.5f, 1e-4);
}

TEST(Tween, ANodeBoundTweenInTheMiddleOfItsRunFollowsEverySettingThatHoldsOrRedirectsIt) {
    // Each setting changes a frame of a bound tween that is well into its run, the frame most tweens step.
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain function pointer, so everything that a
        // case changes has to come in as an argument.
        void (*set)(SceneTree& tree, Node3D& node, Tween& tween);
        float expected;  // after 30 more frames from 0.1
    };
    // Six frames bring x to 0.1 before the setting changes. The next 30 add 0.5 at full speed,
    // 0.25 at half speed and nothing when held, which gives 0.6, 0.35 or 0.1.
    const Case cases[] = {
        {"as it was", [](SceneTree&, Node3D&, Tween&) {}, 0.6f},
        {"time scale", [](SceneTree& tree, Node3D&, Tween&) { tree.set_time_scale(0.5); }, 0.35f},
        {"time scale ignored",
         [](SceneTree& tree, Node3D&, Tween& tween) {
             tree.set_time_scale(0.5);
             tween.set_ignore_time_scale();
         },
         0.6f},
        {"speed scale", [](SceneTree&, Node3D&, Tween& tween) { tween.set_speed_scale(0.5); }, 0.35f},
        {"paused tween", [](SceneTree&, Node3D&, Tween& tween) { tween.pause(); }, 0.1f},
        {"paused tree", [](SceneTree& tree, Node3D&, Tween&) { tree.set_paused(true); }, 0.1f},
        {"paused tree, tween processes",
         [](SceneTree& tree, Node3D&, Tween& tween) {
             tree.set_paused(true);
             tween.set_pause_mode(Tween::PauseMode::Process);
         },
         0.6f},
        {"paused tree, node always processes, tween stops",
         [](SceneTree& tree, Node3D& node, Tween& tween) {
             tree.set_paused(true);
             node.set_process_mode(Node::ProcessMode::Always);
             // The tween's own mode wins over the node's: the node goes on processing, but Stop
             // still holds the tween with the tree.
             tween.set_pause_mode(Tween::PauseMode::Stop);
         },
         0.1f},
        {"paused tree, node processes when paused",
         [](SceneTree& tree, Node3D& node, Tween&) {
             tree.set_paused(true);
             // This mode works both ways: the tween runs on while the tree is paused, and the next
             // case shows it held while the tree runs.
             node.set_process_mode(Node::ProcessMode::WhenPaused);
         },
         0.6f},
        {"node processes when paused, tree runs",
         [](SceneTree&, Node3D& node, Tween&) { node.set_process_mode(Node::ProcessMode::WhenPaused); },
         0.1f},
        {"node disabled",
         [](SceneTree&, Node3D& node, Tween&) { node.set_process_mode(Node::ProcessMode::Disabled); }, 0.1f},
        {"physics clock",
         [](SceneTree&, Node3D&, Tween& tween) { tween.set_process_mode(Tween::ProcessMode::Physics); },
         0.6f},
    };
    for (const Case& c : cases) {
        // Each case gets its own tree, so a pause or a time scale cannot carry over into the next
        // one.
        Fixture f;
        auto tween = f.node->create_tween();
        tween->tween_property(f.node, prop::position_x, 1.0f, 1.0);
        f.tree.step_frames(6, kFrame);
        c.set(f.tree, *f.node, *tween);
        f.tree.step_frames(30, kFrame);
        EXPECT_NEAR(f.node->get_position().x, c.expected, 1e-4) << c.name;
    }
}

TEST(Tween, ABoundTweenHoldsWhileItsNodeIsOutOfTheTreeAndGoesOnWhenItIsBack) {
    Fixture f;
    auto tween = f.node->create_tween();
    tween->tween_property(f.node, prop::position_x, 1.0f, 1.0);
    f.tree.step_frames(6, kFrame);
    // The unique_ptr now owns the node and keeps it alive, so f.node can still be read while it is
    // outside the tree.
    std::unique_ptr<Node> out = f.node->detach();
    f.tree.step_frames(30, kFrame);
    // Time outside the tree is not caught up later: x waits at 0.1, and the 30 frames after its
    // return add 0.5.
    EXPECT_NEAR(f.node->get_position().x, 0.1f, 1e-4);
    f.tree.get_root()->add_child_node(std::move(out));
    f.tree.step_frames(30, kFrame);
    EXPECT_NEAR(f.node->get_position().x, 0.6f, 1e-4);
    EXPECT_TRUE(tween->is_valid());
}

TEST(Tween, CustomStepAdvancesAPausedTweenExactly) {
    Fixture f;
    auto tween = f.tree.create_tween();
    tween->tween_property(f.node, prop::position_x, 1.0f, 1.0);
    tween->pause();
    f.tree.step_frames(10, kFrame);
    EXPECT_EQ(f.node->get_position().x, 0.0f);
    // custom_step works in spite of the pause and takes the given time as it is. It returns true
    // while there is more to run, and false below, where 0.25 + 0.75 completes the second.
    EXPECT_TRUE(tween->custom_step(0.25));
    EXPECT_FLOAT_EQ(f.node->get_position().x, 0.25f);
    // Stepping by hand does not lift the pause, so the tree's frames still leave x alone.
    EXPECT_FALSE(tween->is_running());
    f.tree.step_frames(10, kFrame);
    EXPECT_FLOAT_EQ(f.node->get_position().x, 0.25f);
    EXPECT_FALSE(tween->custom_step(0.75));
    EXPECT_EQ(f.node->get_position().x, 1.0f);
    EXPECT_FALSE(tween->is_valid());
}

TEST(Tween, StopRewindsAndPlayRunsFromTheStart) {
    Fixture f;
    auto tween = f.tree.create_tween();
    tween->tween_property(f.node, prop::position_x, 1.0f, 1.0).from(0.0f);
    f.tree.step_frames(30, kFrame);
    tween->stop();
    f.tree.step_frames(10, kFrame);
    // stop() rewinds the clock but not the property, which keeps the 0.5 it had reached.
    EXPECT_NEAR(f.node->get_position().x, 0.5f, 1e-4);
    tween->play();
    f.tree.step_frames(15, kFrame);
    // 15 frames from the start give 0.25; going on from where it stopped would have given 0.75.
    EXPECT_NEAR(f.node->get_position().x, 0.25f, 1e-4);
}

TEST(Tween, AMethodThatPausesStopsOrKillsItsOwnTweenMidwayLeavesThatFrameCountedOnlyWhenPaused) {
    enum class Act { Pause, Stop, Kill };
    struct Case {
        const char* name;
        Act act;
        double counted;  // total elapsed time after the third frame
        bool valid;
    };
    // Pausing keeps the frame it happens in, so three are counted. Stopping rewinds to 0, and the
    // frame must not be added on top afterwards. Killing leaves the two frames that were complete
    // before it.
    const Case cases[] = {
        {"pause", Act::Pause, 3 * kFrame, true},
        {"stop", Act::Stop, 0.0, true},
        {"kill", Act::Kill, 2 * kFrame, false},
    };
    // A tree's tween, and a node's, whose frames in the middle of a run step by the shortest way.
    for (const bool bound : {false, true}) {
        for (const Case& c : cases) {
            Fixture f;
            auto tween = bound ? f.node->create_tween() : f.tree.create_tween();
            int calls = 0;
            tween->tween_method(Callable<void(float)>([&](float) {
                                    // The first two calls only count. The third acts on the tween
                                    // from inside that tween's own step.
                                    if (++calls < 3) return;
                                    if (c.act == Act::Pause) tween->pause();
                                    if (c.act == Act::Stop) tween->stop();
                                    if (c.act == Act::Kill) tween->kill();
                                }),
                                0.0f, 1.0f, 1.0);
            f.tree.step_frames(2, kFrame);
            EXPECT_NEAR(tween->get_total_elapsed_time(), 2 * kFrame, 1e-9);
            f.tree.step(kFrame);
            EXPECT_NEAR(tween->get_total_elapsed_time(), c.counted, 1e-9) << c.name << " bound " << bound;
            EXPECT_EQ(tween->is_valid(), c.valid) << c.name << " bound " << bound;
            EXPECT_FALSE(tween->is_running());
            f.tree.step_frames(5, kFrame);
            // Whichever way it was halted, five more frames bring no fourth call.
            EXPECT_EQ(calls, 3);
        }
    }
}

TEST(Tween, SpeedScaleAndTimeScaleUnlessIgnored) {
    Fixture f;
    Node3D* real = f.tree.get_root()->add_new<Node3D>();
    f.tree.set_time_scale(0.5);
    auto fast = f.tree.create_tween();
    // The two scales multiply: 0.5 * 2 = 1, so this tween keeps pace with the one that ignores the
    // time scale.
    fast->set_speed_scale(2).tween_property(f.node, prop::position_x, 1.0f, 1.0);
    auto unscaled = f.tree.create_tween();
    unscaled->set_ignore_time_scale().tween_property(real, prop::position_x, 1.0f, 1.0);
    f.tree.step_frames(30, kFrame);
    EXPECT_NEAR(f.node->get_position().x, 0.5f, 1e-4);
    EXPECT_NEAR(real->get_position().x, 0.5f, 1e-4);
    f.tree.step_frames(15, kFrame);
    EXPECT_NEAR(f.node->get_position().x, 0.75f, 1e-4);
    EXPECT_NEAR(real->get_position().x, 0.75f, 1e-4);
}

TEST(Tween, PhysicsModeStepsWithThePhysicsClock) {
    Fixture f;
    // A tick now lasts 1/30 s, or two frames, so x moves by a whole tick in the second frame and
    // not at all in the first.
    f.tree.set_physics_ticks_per_second(30);
    auto tween = f.tree.create_tween();
    tween->set_process_mode(Tween::ProcessMode::Physics).tween_property(f.node, prop::position_x, 1.0f, 1.0);
    f.tree.step(kFrame);
    EXPECT_EQ(f.node->get_position().x, 0.0f);  // half a physics tick: no step yet
    f.tree.step(kFrame);
    EXPECT_NEAR(f.node->get_position().x, 1.0f / 30, 1e-5);
}

TEST(Tween, ATweenSwitchedToPhysicsAfterFramesWithoutAnyStepsOnThePhysicsClock) {
    // Switched between frames, or by another tween's callback after its own process step.
    for (const bool from_a_callback : {false, true}) {
        Fixture f;
        auto tween = f.tree.create_tween();
        tween->tween_property(f.node, prop::position_x, 1.0f, 1.0).from(0.0f);
        // This second tween is created later and so steps later: the first one has already moved
        // in the frame in which its clock is switched.
        if (from_a_callback)
            f.tree.create_tween()->tween_callback(
                [&] { tween->set_process_mode(Tween::ProcessMode::Physics); });
        f.tree.step(kFrame);
        if (!from_a_callback) tween->set_process_mode(Tween::ProcessMode::Physics);
        const float before = f.node->get_position().x;
        f.tree.step(kFrame);
        // The next frame adds exactly one frame's worth of movement. A skipped tick would add
        // nothing, and a burst of saved-up ticks would add more.
        EXPECT_NEAR(f.node->get_position().x, before + kFrame, 1e-5) << from_a_callback;
    }
}

TEST(Tween, TweensOnOnePropertyStepInCreationOrderSoTheNewestWins) {
    Fixture f;
    f.tree.create_tween()->tween_property(f.node, prop::position_x, 10.0f, 1.0).from(0.0f);
    f.tree.create_tween()->tween_property(f.node, prop::position_x, -10.0f, 1.0).from(0.0f);
    f.tree.step_frames(30, kFrame);
    // In each frame the older tween writes first and the newer one overwrites it: at half time 5,
    // then -5.
    EXPECT_NEAR(f.node->get_position().x, -5.0f, 1e-3);
}

TEST(Tween, MethodTweenerCallsWithInterpolatedValuesAndEndsOnTheTarget) {
    Fixture f;
    auto* counter = f.tree.get_root()->add_new<Counter>();
    auto tween = f.tree.create_tween();
    tween->tween_method(Callable<void(float)>(counter, &Counter::take), 0.0f, 1.0f, 0.5);
    // One frame more than the 30 that 0.5 s takes, to show that no call follows the one with the
    // final value.
    f.tree.step_frames(31, kFrame);
    ASSERT_EQ(counter->seen.size(), 30u);
    // Index 14 is the 15th of 30 calls, so its value is 15 / 30 = 0.5.
    EXPECT_NEAR(counter->seen[14], 0.5f, 1e-4);
    EXPECT_EQ(counter->seen.back(), 1.0f);
}

TEST(Tween, MethodTweenerDiesWithItsOwner) {
    Fixture f;
    auto* counter = f.tree.get_root()->add_new<Counter>();
    auto tween = f.tree.create_tween();
    tween->tween_method(Callable<void(float)>(counter, &Counter::take), 0.0f, 1.0f, 0.5);
    f.tree.step(kFrame);
    counter->queue_free();
    // The first of these frames frees the counter at its end, and the second finds the receiver
    // gone.
    f.tree.step_frames(2, kFrame);
    EXPECT_FALSE(tween->is_valid());
}

TEST(Tween, SubtweensRunAsOneStepAndReplayEachLoop) {
    Fixture f;
    auto inner = f.tree.create_tween();
    inner->tween_property(f.node, prop::position_x, 1.0f, 0.25).as_relative();
    inner->tween_property(f.node, prop::position_y, 1.0f, 0.25).as_relative();
    auto outer = f.tree.create_tween();
    outer->set_loops(2);
    // The inner tween now counts as one step of the outer one, 0.25 + 0.25 = 0.5 s long, so z has
    // to wait until both x and y are done.
    outer->tween_subtween(inner);
    outer->tween_property(f.node, prop::position_z, 1.0f, 0.5).as_relative();
    f.tree.step_frames(30, kFrame);
    EXPECT_NEAR(f.node->get_position().x, 1.0f, 1e-4);
    EXPECT_NEAR(f.node->get_position().y, 1.0f, 1e-4);
    EXPECT_NEAR(f.node->get_position().z, 0.0f, 1e-4);
    // 120 frames in all are two loops of one second each. The offsets are relative and the inner
    // tween is replayed, so all three axes reach 2.
    f.tree.step_frames(90, kFrame);
    EXPECT_FALSE(outer->is_valid());
    EXPECT_NEAR(f.node->get_position().x, 2.0f, 1e-4);
    EXPECT_NEAR(f.node->get_position().y, 2.0f, 1e-4);
    EXPECT_NEAR(f.node->get_position().z, 2.0f, 1e-4);
}

TEST(Tween, ResourceTargetsAndSharedHandles) {
    Fixture f;
    auto tint = std::make_shared<Tint>();
    auto tween = f.tree.create_tween();
    tween->tween_property(tint, tint_color, Color(1, 1, 1, 0), 1.0);
    f.tree.step_frames(30, kFrame);
    // Alpha falls from 1 to 0 while the other three rise from 0 to 1, so at half time all four are
    // 0.5.
    EXPECT_TRUE(tint->color.is_equal_approx(Color(0.5f, 0.5f, 0.5f, 0.5f)));
}

TEST(Tween, QuaternionsSlerpAndIntsRound) {
    Fixture f;
    int hits = 0;
    auto tween = f.tree.create_tween();
    tween->tween_property(f.node, prop::quaternion, Quaternion(Vector3(0, 1, 0), PI / 2), 1.0);
    tween->parallel().tween_method(Callable<void(int)>([&](int v) { hits = v; }), 0, 10, 1.0);
    f.tree.step_frames(30, kFrame);
    // A slerp about a single axis turns at an even rate, so half the time gives half of the
    // quarter turn.
    EXPECT_NEAR(f.node->get_rotation().y, PI / 4, 1e-4);
    // Rounding matters here: a float a hair below 5 would become 4 if it were cut off.
    EXPECT_EQ(hits, 5);
}

TEST(Tween, AddingAfterTheStartIsRefusedAndAnEmptyTweenDies) {
    Fixture f;
    auto tween = f.tree.create_tween();
    tween->tween_interval(1.0);
    f.tree.step(kFrame);
    // The count belongs to the whole log and may already include errors from earlier tests, so
    // only the difference is checked.
    std::uint64_t errors = Log::error_count();
    // The two errors below are expected. Silencing the console keeps them out of the test output
    // but does not stop the counting.
    Log::set_console_enabled(false);
    tween->tween_interval(1.0);
    EXPECT_EQ(Log::error_count(), errors + 1);
    auto empty = f.tree.create_tween();
    f.tree.step(kFrame);
    Log::set_console_enabled(true);
    // With nothing to run, the tween is ended at its first step with a logged error instead of
    // staying in the service.
    EXPECT_FALSE(empty->is_valid());
    EXPECT_EQ(Log::error_count(), errors + 2);
}

TEST(Tween, AHandlerThatStepsTheTreeLeavesTheSteppingAndLaterTweensInPlace) {
    Fixture f;
    auto first = f.tree.create_tween();
    // Half a frame long, so it finishes within the first step, before the later tween has had its
    // turn.
    first->tween_interval(kFrame / 2);
    auto later = f.tree.create_tween();
    later->tween_property(f.node, prop::position_x, 100.0f, 100.0).from(0.0f);
    int nested = 0;
    first->finished.connect([&] {
        // Only the tree holds the finished tween now, and the inner frame meets it dead.
        first.reset();
        ++nested;
        // Runs a whole frame from inside a handler, while the outer frame is still going through
        // the tweens. The list may lose its finished entry meanwhile, yet the later tween must be
        // neither skipped nor stepped twice by one frame.
        f.tree.step(kFrame);
    });
    f.tree.step(kFrame);
    EXPECT_EQ(nested, 1);
    // The inner frame and the outer one each stepped the later tween once.
    EXPECT_NEAR(f.node->get_position().x, 2 * kFrame, 1e-5);
    EXPECT_EQ(f.tree.service<TweenService>().get_tween_count(), 1u);
}

TEST(Tween, KillEndsWithoutFinished) {
    Fixture f;
    auto tween = f.tree.create_tween();
    tween->tween_property(f.node, prop::position_x, 1.0f, 1.0);
    bool finished = false;
    tween->finished.connect([&] { finished = true; });
    f.tree.step(kFrame);
    tween->kill();
    // Well past the 60 frames of a full run, so a finished signal that came late would still be
    // noticed.
    f.tree.step_frames(100, kFrame);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(tween->is_valid());
}

namespace {
// The tween is taken by value, so the coroutine's own frame keeps it alive during the wait. The
// log is a bare pointer and has to outlive the coroutine.
Coro<> await_tween(std::shared_ptr<Tween> tween, std::vector<std::string>* log) {
    log->push_back("waiting");
    co_await tween->finished;
    log->push_back("done");
}
}  // namespace

TEST(Tween, CoroutinesAwaitFinished) {
    Fixture f;
    std::vector<std::string> log;
    auto tween = f.tree.create_tween();
    tween->tween_interval(0.5);
    start(await_tween(tween, &log));
    f.tree.step_frames(29, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"waiting"}));
    // Frame 30 completes the half second, and the coroutine resumes within that same step.
    f.tree.step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "done"}));
}
