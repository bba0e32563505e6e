/*
 * Checks how a damage body picks the health it hurts and how often it does so. One test tells
 * apart two fingers under one player, the other reaches a health hanging beside the collider.
 * Frames are stepped by hand, so each count belongs to a known stretch of contact.
 */
#include "game/elements/enemy/projectiles/damage_area/damage_body.h"

#include <gtest/gtest.h>

#include "game/elements/player/player.h"
#include "game/elements/player/player_token.h"
#include "tests/game/elements/enemy/projectiles/damage_area/dealer_fixture.h"
#include "tests/support/log_capture.h"

namespace {

struct DamageBodyTest : testing::Test, DealerFixture {
    // A damage body resting right above `x` on the ground.
    DamageBody* add_body_above(float x) {
        auto* body = tree.get_root()->add_new<DamageBody>("Crusher");
        // The victim's box ends at 0.5 and this one begins at 1.05 - 0.5 = 0.55, so they lie 0.05
        // apart and never overlap.
        body->set_position(eng::Vector3(x, 1.05f, 0));
        body->add_new<eng::CollisionShape3D>(unit_box());
        return body;
    }
};

TEST_F(DamageBodyTest, HitsTheTouchedFingerTokenNotTheFirstFingerOfThePlayer) {
    auto* player = tree.get_root()->add_new<Player>();
    auto* first = add_victim<PlayerToken>(player, "FirstFinger", eng::Vector3(-3, 0, 0));
    auto* second = add_victim<PlayerToken>(player, "SecondFinger", eng::Vector3(3, 0, 0));
    LogCapture log;
    DamageBody* crusher = add_body_above(3.0f);
    int accepted = 0;
    crusher->onDamaged.connect([&] { ++accepted; });
    step(1);
    EXPECT_FLOAT_EQ(taken(second), 1.0f);
    EXPECT_FLOAT_EQ(taken(first), 0.0f);
    EXPECT_EQ(log.count("[Damage body] Crusher collided with SecondFinger"), 1);
    step(1);
    EXPECT_FLOAT_EQ(taken(second), 1.0f) << "the victim's window sets the rate";
    step(3);
    EXPECT_FLOAT_EQ(taken(second), 2.0f);
    // Five frames of contact gave two signals, so the refused touches in between raise none.
    EXPECT_EQ(accepted, 2);
}

TEST_F(DamageBodyTest, OtherCollidersAnswerWithTheHealthBelowTheirParent) {
    auto* enemy = tree.get_root()->add_new<eng::Node3D>("Enemy");
    Health* health = add_health(enemy);
    auto* hull = enemy->add_new<eng::StaticBody3D>("Hull");
    hull->add_new<eng::CollisionShape3D>(unit_box());
    add_body_above(0.0f)->amountDamage = 3;
    step(1);
    EXPECT_FLOAT_EQ(health->get_health(), 97.0f);
}

}  // namespace
