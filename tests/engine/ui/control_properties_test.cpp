/*
 * Animates a control through property handles, once with a tween and once with an animation track.
 * No scene tree is involved, so time is moved on by hand.
 */
#include "engine/ui/control.h"

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"

using namespace eng;

TEST(ControlProperties, TweensAndTracksReachTheControlsAlphaAndVisibility) {
    Control panel;
    auto tween = std::make_shared<Tween>();
    tween->tween_property(&panel, prop::ui::modulate_a, 0.0f, 1.0);
    tween->parallel().tween_property(&panel, prop::ui::self_modulate, Color(1, 0, 0), 1.0);
    // Halfway, alpha has gone from 1 to 0.5, and so has green.
    tween->custom_step(0.5);
    EXPECT_NEAR(panel.get_modulate().a, 0.5f, 1e-6);
    EXPECT_NEAR(panel.get_self_modulate().g, 0.5f, 1e-6);

    auto* player = panel.add_new<AnimationPlayer>();
    auto hide = std::make_shared<Animation>(0.5);
    // The player is the panel's child, and "." reaches the panel.
    hide->add_value_track(".", prop::ui::visible).insert_key(0.25, false);
    player->add_animation("hide", hide);
    player->play("hide");
    player->advance(0.5);
    EXPECT_FALSE(panel.is_visible());
}
