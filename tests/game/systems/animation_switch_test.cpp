/*
 * Drives a switch and an animation player that share one scene tree, and checks which clip plays
 * after each `set_switch` call. The clips are built in code, so no asset is loaded.
 */
#include "game/systems/animation_switch.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

// The single key at time 0 holds the value for the whole clip. The track targets "Thing", the name
// of the node that the fixture adds.
std::shared_ptr<eng::Animation> hold_scale(double length, float value) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->add_value_track("Thing", eng::prop::scale_x).insert_key(0, value);
    return animation;
}

// `tree` must stay the first member, because the initializers of `player` and `sw` use it.
struct AnimationSwitchTest : testing::Test {
    eng::SceneTree tree;
    eng::AnimationPlayer* player = tree.get_root()->add_new<eng::AnimationPlayer>();
    AnimationSwitch* sw = tree.get_root()->add_new<AnimationSwitch>();

    AnimationSwitchTest() {
        tree.get_root()->add_new<eng::Node3D>("Thing");
        player->add_animation("oning", hold_scale(0.5, 0.5f));
        player->add_animation("on", hold_scale(1.0, 1.0f));
        player->add_animation("off", hold_scale(1.0, 0.0f));
        sw->animPlayer = player;
        sw->onAnimation = "on";
        sw->offAnimation = "off";
    }
};

TEST_F(AnimationSwitchTest, PlaysTheTurningAnimationThenTheSteadyOneWithTheStateSetAtOnce) {
    LogCapture log;
    sw->oningAnimation = "oning";
    sw->set_switch(true);
    EXPECT_EQ(sw->currentState, Switch::State::ON);
    EXPECT_EQ(player->get_current_animation(), "oning");
    // The turning clip lasts 0.5 s, which 30 frames cover at 1/60 s each.
    tree.step_frames(30);
    EXPECT_EQ(player->get_current_animation(), "on");
}

TEST_F(AnimationSwitchTest, EmptyTurningTextsPlayTheSteadyAnimationAtOnce) {
    LogCapture log;
    sw->set_switch(false);
    EXPECT_EQ(player->get_current_animation(), "off");
}

}  // namespace
