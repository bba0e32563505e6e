/*
 * Checks that a switch request moves the blend amount of an animation tree, at once in the first
 * request and over blendTime in the second. The parameter path is built from the name given to the
 * blend node, so the two must match.
 */
#include "game/systems/switchable/switch_on_off_blend.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_blend2.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

TEST(Switch_On_Off_Blend, SetsTheBlendAtOnceOrTweensItOverItsBlendTime) {
    LogCapture log;  // the tree has no animations to play; only the blend amount matters here
    eng::SceneTree tree;
    auto* blend = tree.get_root()->add_new<Switch_On_Off_Blend>();
    blend->set_root(std::make_unique<eng::AnimationNodeBlend2>(
        "OnOffBlend", std::make_unique<eng::AnimationNodeAnimation>("off"),
        std::make_unique<eng::AnimationNodeAnimation>("on")));
    blend->set_switch(true);
    EXPECT_DOUBLE_EQ(blend->get_float_parameter("parameters/OnOffBlend/blend_amount"), 1.0);
    blend->blendTime = 0.5;
    blend->transType = eng::Trans::Linear;
    blend->set_switch(false);
    EXPECT_DOUBLE_EQ(blend->get_switch_value(), 1.0);
    // Half of the 0.5 s blend: 15 of 30 frames, so a linear tween stands near 0.5.
    tree.step_frames(15);
    EXPECT_NEAR(blend->get_float_parameter("parameters/OnOffBlend/blend_amount"), 0.5, 0.05);
    // Frame 31 in total, one past the 30 the blend needs, so the end value is exact.
    tree.step_frames(16);
    EXPECT_DOUBLE_EQ(blend->get_switch_value(), 0.0);
}

}  // namespace
