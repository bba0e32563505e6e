/*
 * Exercises a switch that passes through a timed turning animation before it settles in a steady
 * one. The fixture builds the switch beside a node whose x scale shows which pose is applied, and
 * counts the two signals. The tests send requests before, during and after a turn, then step the
 * tree and compare state, animation, scale and counts. The last ones cover a coroutine that waits
 * for the turn-off, and a duplicated switch.
 */
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

using Switch = Switch_Oning_Offing_AnimationPlayer;
using State = Switch::State;

// Turns take 0.5 s (30 frames); the switch moves the scale of its sibling "Thing" between 0 and 1.
std::shared_ptr<eng::Animation> scale_animation(double length, float from, float to) {
    // The track addresses its target by the name "Thing", so the sibling in the fixture has to
    // keep that name. Equal from and to values give a steady pose.
    auto animation = std::make_shared<eng::Animation>(length);
    animation->add_value_track("Thing", eng::prop::scale_x).insert_key(0, from).insert_key(length, to);
    return animation;
}

// Holds the switch and its sibling outside the tree until enter() is called, so a test can set
// fields or send requests first.
struct SwitchTest : testing::Test {
    eng::SceneTree tree;
    std::unique_ptr<eng::Node3D> detached = std::make_unique<eng::Node3D>();
    // Stays usable after enter(), which moves the ownership into the tree but leaves the node
    // where it is.
    eng::Node3D* holder = detached.get();
    eng::Node3D* thing = nullptr;
    Switch* sw = nullptr;
    int ons = 0;
    int offs = 0;

    SwitchTest() {
        // Added before the switch, which makes this child 0 and the switch child 1; the duplicate
        // test relies on that order.
        thing = holder->add_new<eng::Node3D>("Thing");
        auto made = std::make_unique<Switch>();
        made->add_animation("oning", scale_animation(0.5, 0, 1));
        made->add_animation("on", scale_animation(1.0, 1, 1));
        made->add_animation("offing", scale_animation(0.5, 1, 0));
        made->add_animation("off", scale_animation(1.0, 0, 0));
        // Connected before the switch enters the tree, so a signal sent while it starts up would
        // be counted too.
        made->turned_on.connect([this] { ++ons; });
        made->turned_off.connect([this] { ++offs; });
        sw = holder->add_child(std::move(made));
    }
    // Can be called once per test, because it gives away the pointer in `detached`.
    void enter() { tree.get_root()->add_child(std::move(detached)); }
    float scale() const { return thing->get_scale().x; }
};

TEST_F(SwitchTest, StartsOffAtTheEndPoseWithoutASignal) {
    // A scale that belongs to neither end pose, so reading 0 afterwards proves that the off pose
    // was applied on entering.
    thing->set_scale({0.5f, 1, 1});
    enter();
    EXPECT_EQ(sw->get_state(), State::Off);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_EQ(sw->get_assigned_animation(), "off");
    EXPECT_EQ(ons + offs, 0);
}

TEST_F(SwitchTest, TurnsOnThroughTheTurningAnimationAndEmitsOnce) {
    enter();
    sw->set_switch(true);
    EXPECT_EQ(sw->get_state(), State::Oning);
    EXPECT_EQ(sw->get_assigned_animation(), "oning");
    tree.step_frames(15);
    EXPECT_NEAR(scale(), 0.5f, 0.05f);
    EXPECT_EQ(ons, 0);
    // 31 frames in total, one more than the 30 of the turn, so the steady animation has taken
    // over.
    tree.step_frames(16);
    EXPECT_EQ(sw->get_state(), State::On);
    EXPECT_EQ(sw->get_assigned_animation(), "on");
    EXPECT_TRUE(sw->is_playing());
    // Two more seconds, twice the length of the "on" animation, must not bring a second signal.
    tree.step_frames(120);
    EXPECT_EQ(ons, 1);
    EXPECT_EQ(offs, 0);
}

TEST_F(SwitchTest, ARepeatedRequestChangesNothingUnlessForced) {
    enter();
    sw->set_switch_immediate(true);
    sw->set_switch(true);
    EXPECT_EQ(sw->get_state(), State::On);
    // The second argument forces the turn, so it runs again from On although the switch is already
    // on.
    sw->set_switch(true, true);
    EXPECT_EQ(sw->get_state(), State::Oning);
    EXPECT_EQ(sw->get_assigned_animation(), "oning");
    tree.step_frames(31);
    // One signal from the immediate turn and one from the forced turn; the plain repeat added
    // none.
    EXPECT_EQ(ons, 2);
}

TEST_F(SwitchTest, ToldOnWhileTurningOffItTurnsBackOnAndEmitsOnce) {
    sw->switch_starts = true;
    enter();
    sw->set_switch(false);
    // 10 of 30 frames, so the turn-off is cut short and turned_off must never be sent.
    tree.step_frames(10);
    sw->set_switch(true);
    EXPECT_EQ(sw->get_assigned_animation(), "oning");
    tree.step_frames(60);
    EXPECT_EQ(sw->get_state(), State::On);
    // Comes from the turn back alone, as starting in the on state sends no signal.
    EXPECT_EQ(ons, 1);
    EXPECT_EQ(offs, 0);
}

TEST_F(SwitchTest, ImmediateTurnEmitsBeforeReturningAndPlaysTheSteadyAnimation) {
    enter();
    sw->set_switch_immediate(true);
    EXPECT_EQ(ons, 1);
    EXPECT_EQ(sw->get_state(), State::On);
    EXPECT_EQ(sw->get_current_animation(), "on");
}

// The request arrives while the switch is still detached. The off pose is applied first, which
// takes the scale from 0.5 to 0, and entering the tree afterwards must not put the state back to
// Off.
TEST_F(SwitchTest, ARequestBeforeReadyStartsOffFirstAndThenTurnsOn) {
    thing->set_scale({0.5f, 1, 1});
    sw->set_switch(true);
    EXPECT_EQ(sw->get_state(), State::Oning);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    enter();
    EXPECT_EQ(sw->get_state(), State::Oning);
    tree.step_frames(31);
    EXPECT_EQ(ons, 1);
    EXPECT_EQ(offs, 0);
}

TEST_F(SwitchTest, AMissingTurningAnimationIsReportedAndTheTurnEndsAtOnce) {
    LogCapture log;
    sw->remove_animation("oning");
    enter();
    // With no "oning" animation there is nothing to wait for: the state is On and the signal is
    // sent before this call returns, without a frame step.
    sw->set_switch(true);
    EXPECT_EQ(log.count("Animation not found -oning- in /root/" + holder->get_name() + "/" + sw->get_name()),
              1);
    EXPECT_EQ(sw->get_state(), State::On);
    EXPECT_EQ(ons, 1);
}

// Records when the awaited turn-off returned.
eng::Coro<> await_off(Switch* sw, bool* returned) {
    co_await sw->await_turned_off();
    *returned = true;
}

TEST_F(SwitchTest, AwaitingOffReturnsAtOnceWhenOffAndAtTheFrameAfterTheTurnOtherwise) {
    enter();
    bool returned = false;
    eng::start(await_off(sw, &returned));
    EXPECT_TRUE(returned);

    sw->set_switch_immediate(true);
    sw->set_switch(false);
    returned = false;
    eng::start(await_off(sw, &returned));
    // One frame short of the 30 the turn takes. Frame 30 sends the signal, and the waiting
    // coroutine resumes on frame 31.
    tree.step_frames(29);
    EXPECT_EQ(offs, 0);
    tree.step_frames(1);
    EXPECT_EQ(offs, 1);
    EXPECT_FALSE(returned);
    tree.step_frames(1);
    EXPECT_TRUE(returned);
}

TEST_F(SwitchTest, AwaitingOffReturnsOnceTheSwitchIsGone) {
    enter();
    sw->set_switch_immediate(true);
    bool returned = false;
    eng::start(await_off(sw, &returned));
    // The switch is on and no turn-off is coming, so the wait can end only because the node goes
    // away. Without that the coroutine would stay suspended.
    sw->queue_free();
    tree.step_frames(2);
    EXPECT_TRUE(returned);
}

}  // namespace

namespace {

TEST_F(SwitchTest, ADuplicateStartsAnewAndTurnsOnItsOwn) {
    sw->switch_starts = true;
    enter();
    auto copy = holder->duplicate();
    auto* twin = dynamic_cast<Switch*>(copy->get_child(1));
    ASSERT_NE(twin, nullptr);
    // The original has already started, but its copy must not take over that running state. It
    // starts by itself on entering the tree, from the copied switch_starts.
    EXPECT_TRUE(twin->is_not_set_yet());
    tree.get_root()->add_child_node(std::move(copy));
    EXPECT_EQ(twin->get_state(), State::On);
    int twin_offs = 0;
    twin->turned_off.connect([&] { ++twin_offs; });
    twin->set_switch(false);
    tree.step_frames(31);
    EXPECT_EQ(twin_offs, 1);
    // The fixture's counter is connected to the original, so it must not notice the twin's turn.
    EXPECT_EQ(offs, 0);
}

}  // namespace
