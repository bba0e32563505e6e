/*
 * Runs a proxy around a child animation player and checks that a one-shot interrupts a looping
 * animation, hands back to it at its end, and reports its own finish. Calls on the proxy show up
 * in the wrapped player.
 */
#include "game/systems/graphics/animation_player_proxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(AnimationPlayerProxy, AOneShotPlaysOverTheCurrentAnimationWhichThenResumes) {
    SceneTree tree;
    auto made = std::make_unique<AnimationPlayerProxy>();
    auto* player = made->add_new<AnimationPlayer>("AnimationPlayer");
    auto idle = std::make_shared<Animation>(1.0);
    idle->set_loop(true);
    player->add_animation("idle", idle);
    player->add_animation("hit", std::make_shared<Animation>(0.25));
    AnimationPlayerProxy* proxy = tree.get_root()->add_child(std::move(made));
    std::vector<std::string> finished;
    proxy->animation_finished.connect(&tree, [&](const std::string& anim) { finished.push_back(anim); });

    EXPECT_EQ(proxy->get_animation_player(), player);
    proxy->play("idle");
    EXPECT_EQ(proxy->get_current_animation(), "idle");
    // The one-shot is started and not waited for, so the test can step frames while it is under
    // way.
    start(proxy->play_one_shot("hit"));
    EXPECT_EQ(proxy->get_current_animation(), "hit");
    tree.step_frames(10);
    EXPECT_EQ(proxy->get_current_animation(), "hit");
    // Ten frames are 0.17 s, short of the 0.25 s of "hit"; twenty are 0.33 s, so it has ended
    // here.
    tree.step_frames(10);
    EXPECT_EQ(proxy->get_current_animation(), "idle");
    EXPECT_EQ(finished, (std::vector<std::string>{"hit"}));

    proxy->set_current_animation("hit");
    EXPECT_EQ(player->get_current_animation(), "hit");
}
