/*
 * Feeds a damage node by hand and watches when its hits count. The clock starts at 1 s and the
 * node enters the tree at that moment, so the times given to at_ms are its age. Stepping then
 * advances both the clock and the node, which repeats hits on the bodies it remembers.
 */
#include "game/elements/enemy/projectiles/damage_area/damage_node.h"

#include <gtest/gtest.h>

#include "tests/game/elements/enemy/projectiles/damage_area/dealer_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// A damage node beside an area shape, entered into the tree at the clock's start, with a victim far from
// everything (the node is fed by hand, as the sibling area's connections would).
struct DamageNodeTest : testing::Test, DealerFixture {
    eng::Node3D* holder = tree.get_root()->add_new<eng::Node3D>("Laser");
    DamageNode* node = nullptr;
    eng::Node3D* victim = add_victim(tree.get_root(), "Victim", eng::Vector3(10, 0, 0));

    // The configuration runs before the node joins the tree, so the settings are in place when it
    // enters.
    void add_node(const std::function<void(DamageNode&)>& configure = {}) {
        auto made = std::make_unique<DamageNode>();
        if (configure) configure(*made);
        node = holder->add_child(std::move(made));
    }
    // Sets the clock without running a frame, and counts from the start, not from the current
    // time.
    void at_ms(int ms) { now_usec = 1'000'000 + std::uint64_t(ms) * 1000; }
};

TEST_F(DamageNodeTest, ATouchDuringTheStartUpTimeIsNeitherHitNorRememberedUntilItTouchesAgain) {
    add_node([](DamageNode& n) { n.damage_beat_duration = 0.2f; });
    at_ms(300);
    node->add_body(victim);
    EXPECT_TRUE(node->get_bodies().empty());
    step(60);
    EXPECT_FLOAT_EQ(taken(victim), 0.0f);

    node->remove_body(victim);
    node->add_body(victim);
    EXPECT_FLOAT_EQ(taken(victim), 1.0f);
    EXPECT_EQ(node->get_bodies(), std::vector<eng::Node3D*>{victim});
    // The beat of 0.2 s is 12 frames: 11 frames (0.183 s) are too few, and three more (0.233 s)
    // bring exactly one further hit.
    step(11);
    EXPECT_FLOAT_EQ(taken(victim), 1.0f);
    step(3);
    EXPECT_FLOAT_EQ(taken(victim), 2.0f) << "a beat after the accepted hit";
    node->remove_body(victim);
    step(30);
    EXPECT_FLOAT_EQ(taken(victim), 2.0f);
}

TEST_F(DamageNodeTest, WithoutAnOriginItsHitsAreNeverDelayedWithOneTheyAre) {
    Health::FindHealth(victim)->frames_of_damage_delay = 2;
    add_node();
    at_ms(600);
    node->add_body(victim);
    EXPECT_FLOAT_EQ(taken(victim), 1.0f);

    node->origin = holder;
    at_ms(700);
    // The hit is accepted at once, yet the health drops only after the victim's two frames of
    // delay.
    EXPECT_TRUE(node->damage(victim));
    EXPECT_FLOAT_EQ(taken(victim), 1.0f);
    step(2);
    EXPECT_FLOAT_EQ(taken(victim), 2.0f);
}

TEST_F(DamageNodeTest, RefusesNegatedBodiesAndWhileDisabledAndLogsWhatItDoes) {
    holder->add_new<eng::CollisionShape3D>("Beam", unit_box());
    add_node([&](DamageNode& n) {
        n.negate_body = {victim};
        n._debug = true;
        n._debug_every_collider_sibling = true;
    });
    LogCapture log;
    at_ms(600);
    node->add_body(victim);
    node->enabled = false;
    // With the list emptied, being disabled is the one reason left to refuse the hit.
    node->negate_body.clear();
    EXPECT_FALSE(node->damage(victim));
    EXPECT_FLOAT_EQ(taken(victim), 0.0f);
    node->enabled = true;
    EXPECT_TRUE(node->damage(victim));
    EXPECT_EQ(log.count("[Damage Node] Touched Victim!"), 1);
    EXPECT_EQ(log.count("[Damage Node] Damaged Victim!"), 1);
    EXPECT_EQ(log.count("[Damage Node]\tCollider Beam on (0, 0, 0) while target is (10, 0, 0)"), 1);
}

}  // namespace
