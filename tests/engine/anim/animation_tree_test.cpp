/*
 * Checks that a graph of animation nodes chooses and mixes animations held by a separate player
 * and writes the result to a body in the scene. Tests set named parameters by path, step the scene
 * tree and read x, which identifies what is playing because the animations hold different values.
 * State machines, blends and blend spaces are tried alone and nested. Changes to parameters take
 * effect on a later step, so a step has to come between setting a value and reading the pose.
 */
#include "engine/anim/animation_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_blend2.h"
#include "engine/anim/animation_node_blend_space_1d.h"
#include "engine/anim/animation_node_state_machine.h"
#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

// An actor whose player holds the animations and whose tree plays them on the body.
struct Fixture {
    SceneTree tree;
    Node3D* actor = tree.get_root()->add_new<Node3D>();
    Node3D* body = actor->add_new<Node3D>();
    AnimationPlayer* player = actor->add_new<AnimationPlayer>();
    AnimationTree* anim_tree = actor->add_new<AnimationTree>();

    Fixture() {
        body->set_name("Body");
        player->set_name("AnimationPlayer");
        // The path is relative to the animation tree node, so it goes up to the actor and finds
        // the player by the name given above.
        anim_tree->set_animation_player("../AnimationPlayer");
    }
    // An animation holding x at `x`, or sliding from 0 to `x` over `length` seconds.
    void add(const std::string& name, float x, double length = 1.0, bool slide = false, bool loop = true) {
        auto animation = std::make_shared<Animation>(length);
        animation->set_loop(loop);
        auto& track = animation->add_value_track("Body", prop::position_x);
        track.insert_key(0.0, slide ? 0.0f : x);
        // A single key holds x for the whole animation; the second key turns it into a slide.
        if (slide) track.insert_key(length, x);
        player->add_animation(name, animation);
    }
    float x() const { return body->get_position().x; }
};

std::unique_ptr<AnimationNodeAnimation> anim(const char* name) {
    return std::make_unique<AnimationNodeAnimation>(name);
}

}  // namespace

// With no start state chosen, the machine begins in the state added first. Setting the condition
// changes nothing until the next step, which both switches the state and applies its pose. A
// condition that was never set reads as false.
TEST(AnimationTree, ConditionSwitchesTheState) {
    Fixture f;
    f.add("hidden", 0);
    f.add("shown", 5);
    // The tree takes ownership and returns a reference to the node, which the test uses to add
    // states and read the current one.
    auto& machine = f.anim_tree->set_root(std::make_unique<AnimationNodeStateMachine>());
    machine.add_state("hidden", anim("hidden")).add_state("shown", anim("shown"));
    machine.add_transition({.from = "hidden", .to = "shown", .condition = "show"});
    machine.add_transition({.from = "shown", .to = "hidden", .condition = "hide"});
    f.tree.step_frames(3, kFrame);
    EXPECT_EQ(machine.get_current_state(), "hidden");
    EXPECT_EQ(f.x(), 0.0f);
    f.anim_tree->set("parameters/conditions/show", true);
    f.tree.step(kFrame);
    EXPECT_EQ(machine.get_current_state(), "shown");
    EXPECT_EQ(f.x(), 5.0f);
    EXPECT_EQ(f.anim_tree->get("parameters/conditions/show"), Variant(true));
    EXPECT_EQ(f.anim_tree->get("parameters/conditions/hide"), Variant(false));
}

TEST(AnimationTree, AtEndTransitionWaitsForTheAnimationAndCrossFades) {
    Fixture f;
    f.add("intro", 10, 0.5, true, false);
    f.add("idle", 20);
    std::vector<std::string> finished;
    f.anim_tree->animation_finished.connect([&](const std::string& n) { finished.push_back(n); });
    auto& machine = f.anim_tree->set_root(std::make_unique<AnimationNodeStateMachine>());
    machine.add_state("idle", anim("idle")).add_state("intro", anim("intro"));
    // Overrides the default start, which would be "idle" because it was added first.
    machine.set_start_state("intro");
    machine.add_transition({.from = "intro", .to = "idle", .at_end = true, .xfade_time = 0.5});
    // Thirty frames bring the 0.5 s intro exactly to its end. It reports finishing in that step,
    // but the machine still shows "intro"; the switch comes in a later one.
    f.tree.step_frames(30, kFrame);
    EXPECT_EQ(machine.get_current_state(), "intro");
    EXPECT_NEAR(f.x(), 10.0f, 1e-4);
    EXPECT_EQ(finished, std::vector<std::string>{"intro"});
    f.tree.step_frames(15, kFrame);  // half-way through the fade: intro's 10 and idle's 20 weigh alike
    EXPECT_EQ(machine.get_current_state(), "idle");
    // The fade covers 10 units in 30 frames, about 0.33 per frame, so the tolerance allows the
    // fade to be one frame off.
    EXPECT_NEAR(f.x(), 15.0f, 0.4f);
    // Altogether 31 frames of fade, one more than 0.5 s needs, so the old state has no weight left
    // and x is exact.
    f.tree.step_frames(16, kFrame);
    EXPECT_EQ(f.x(), 20.0f);
}

// A looping animation is announced when its state is entered, not on each pass. An input with zero
// weight stays unannounced until its blend amount rises, and returning to a state announces its
// animation again.
TEST(AnimationTree, StartsAreAnnouncedOncePerEntryAndOnlyForInputsThatWeigh) {
    Fixture f;
    f.add("intro", 10, 0.1, true, false);
    f.add("idle", 20);
    f.add("other", 30);
    std::vector<std::string> events;
    f.anim_tree->animation_started.connect([&](const std::string& n) { events.push_back("start " + n); });
    f.anim_tree->animation_finished.connect([&](const std::string& n) { events.push_back("end " + n); });
    auto machine = std::make_unique<AnimationNodeStateMachine>();
    machine->add_state("intro", anim("intro"));
    machine->add_state("idle", std::make_unique<AnimationNodeBlend2>("Mix", anim("idle"), anim("other")));
    machine->add_transition({.from = "intro", .to = "idle", .at_end = true});
    machine->add_transition({.from = "idle", .to = "intro", .condition = "again"});
    // The local pointer is empty after the move, so the rest of the test reaches the graph through
    // parameter paths on the tree.
    f.anim_tree->set_root(std::move(machine));
    f.tree.step_frames(6, kFrame);  // the whole intro, which ends in its sixth step
    EXPECT_EQ(events, (std::vector<std::string>{"start intro", "end intro"}));
    f.tree.step_frames(120, kFrame);  // idle loops twice; "other" weighs nothing yet
    EXPECT_EQ(events, (std::vector<std::string>{"start intro", "end intro", "start idle"}));
    // The path names the blend directly although it sits inside the "idle" state.
    f.anim_tree->set("parameters/Mix/blend_amount", 0.5);
    f.tree.step_frames(2, kFrame);
    f.anim_tree->set("parameters/conditions/again", true);
    f.tree.step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"start intro", "end intro", "start idle", "start other",
                                                "start intro"}));
}

// Both parameters are clamped: position -5 gives the first point's 10, position 9 the last point's
// 30, and amount 2 acts as 1. For amount 0.5 and position 0.5, the space gives 10 + 20 * 0.25 =
// 15, and half of that mixed with half of 0 is 7.5.
TEST(AnimationTree, BlendsWeighTheirInputsByTheirParameters) {
    struct Case {
        double amount;
        double position;
        float expected;
    };
    // "a" holds 0; the blend space holds 10 at position 0 and 30 at position 2.
    const Case cases[] = {
        {0.0, 1.0, 0.0f},  {1.0, 1.0, 20.0f}, {1.0, -5.0, 10.0f},
        {1.0, 9.0, 30.0f}, {0.5, 0.5, 7.5f},  {2.0, 2.0, 30.0f},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.add("a", 0);
        f.add("b", 10);
        f.add("c", 30);
        auto space = std::make_unique<AnimationNodeBlendSpace1D>("Speed");
        // The point at 2 is added before the one at 0, so the order of insertion must not matter.
        space->add_blend_point(anim("c"), 2.0).add_blend_point(anim("b"), 0.0);
        f.anim_tree->set_root(
            std::make_unique<AnimationNodeBlend2>("OnOffBlend", anim("a"), std::move(space)));
        f.anim_tree->set("parameters/OnOffBlend/blend_amount", c.amount);
        f.anim_tree->set("parameters/Speed/blend_position", c.position);
        f.tree.step(kFrame);
        EXPECT_NEAR(f.x(), c.expected, 1e-4) << c.amount << " " << c.position;
    }
}

TEST(AnimationTree, RootBlendSpaceWithoutANameTakesTheBarePosition) {
    Fixture f;
    f.add("b", 10);
    f.add("c", 30);
    auto& space = f.anim_tree->set_root(std::make_unique<AnimationNodeBlendSpace1D>(""));
    space.add_blend_point(anim("b"), 0.0).add_blend_point(anim("c"), 1.0);
    // The path has no node name between "parameters" and the parameter. A quarter of the way from
    // 10 to 30 is 15.
    f.anim_tree->set("parameters/blend_position", 0.25);
    f.tree.step(kFrame);
    EXPECT_NEAR(f.x(), 15.0f, 1e-4);
}

// The three errors come from writing to an unknown node, writing a string to a numeric parameter,
// and reading an unknown parameter, which returns nil. The rejected string leaves the amount at 0.
TEST(AnimationTree, UnknownParametersAreErrorsAndAnInactiveTreeHoldsStill) {
    Fixture f;
    f.add("a", 0);
    f.add("b", 10);
    f.anim_tree->set_root(std::make_unique<AnimationNodeBlend2>("Mix", anim("a"), anim("b")));
    int errors = 0;
    const int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    f.anim_tree->set("parameters/Nothing/blend_amount", 1.0);
    f.anim_tree->set("parameters/Mix/blend_amount", "much");
    EXPECT_TRUE(f.anim_tree->get("parameters/Other/blend_position").is_nil());
    EXPECT_EQ(errors, 3);
    Log::remove_listener(id);
    EXPECT_EQ(f.anim_tree->get("parameters/Mix/blend_amount"), Variant(0.0));

    // An integer is accepted for this floating-point parameter. The value is stored while the tree
    // is inactive and shows once it is active again: x goes from 0 to 10 in one step.
    f.anim_tree->set("parameters/Mix/blend_amount", 1);
    f.anim_tree->set_active(false);
    f.tree.step(kFrame);
    EXPECT_EQ(f.x(), 0.0f);
    f.anim_tree->set_active(true);
    f.tree.step(kFrame);
    EXPECT_EQ(f.x(), 10.0f);
}

// The copy takes over the condition already set but has its own state machine. It is never added
// to the scene, so stepping moves the original to "shown" while the copy has not entered any
// state.
TEST(AnimationTree, CopyPlaysOnItsOwn) {
    Fixture f;
    f.add("hidden", 0);
    f.add("shown", 5);
    auto& machine = f.anim_tree->set_root(std::make_unique<AnimationNodeStateMachine>());
    machine.add_state("hidden", anim("hidden")).add_state("shown", anim("shown"));
    machine.add_transition({.from = "hidden", .to = "shown", .condition = "show"});
    f.anim_tree->set("parameters/conditions/show", true);
    auto copy =
        std::unique_ptr<AnimationTree>(static_cast<AnimationTree*>(f.anim_tree->duplicate().release()));
    f.tree.step(kFrame);
    EXPECT_EQ(machine.get_current_state(), "shown");
    auto* copied = static_cast<AnimationNodeStateMachine*>(copy->get_root());
    EXPECT_EQ(copied->get_current_state(), "");
    EXPECT_TRUE(copy->get_condition("show"));
}
