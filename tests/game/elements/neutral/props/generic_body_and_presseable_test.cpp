/*
 * Drives breakable props through shots and finger presses and judges them by the effects out, the
 * state of their health and the signals heard. Props come from their real scenes, get counted
 * effects in place of their own and then enter the level of a shared finger world. The tests step
 * the world before they act and again afterwards, because a burst is staged over several steps and
 * the count is full only once it has run out. One blown crate or bush is worth five effects, which
 * is the unit behind the totals.
 */
#include "game/elements/neutral/props/generic_body_and_presseable.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/resource_loader.h"
#include "game/elements/neutral/props/breakable_props.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/effect_counter.h"
#include "tests/support/finger_world.h"

namespace {

// Breakable props from their scenes, with counted effects, in a level that fingers can press.
struct BreakableTest : testing::Test {
    // The order matters: the effects are set first, so that setup can still override them (one
    // test clears explosion_vfx this way), and both happen before the prop enters the tree. The
    // returned pointer does not own the prop; the level does.
    GenericBodyAndPresseable* add_prop(std::string_view scene, eng::Vector3 at,
                                       const std::function<void(GenericBodyAndPresseable&)>& setup = {}) {
        auto prop = eng::load<eng::PackedScene>(scene)->instantiate_as<GenericBodyAndPresseable>();
        prop->set_position(at);
        set_effects(*prop);
        if (setup) setup(*prop);
        return level->add_child(std::move(prop));
    }
    // Recurses so that a crate stacked on another is counted too. It descends only through
    // children that are props themselves, so a prop under a plain node would keep its own effect
    // and be missing from the totals.
    static void set_effects(GenericBodyAndPresseable& prop) {
        prop.explosion_vfx = counted_effect();
        for (eng::Node* child : prop.get_children())
            if (auto* nested = dynamic_cast<GenericBodyAndPresseable*>(child)) set_effects(*nested);
    }
    static void shoot(GenericBodyAndPresseable* prop) {
        prop->get_health()->damage(std::make_shared<Health::DamageData>(5.0f, nullptr, true));
    }
    // Members are built in this order and depend on it: level hangs under the root of world's
    // tree, and provider is given level.
    FingerWorld world;
    eng::Node3D* level = world.tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
};

TEST_F(BreakableTest, AnIntangiblePropIgnoresShotsButDiesOnAPress) {
    GenericBodyAndPresseable* crate =
        add_prop(breakable_props::CRATE, eng::Vector3(), [](auto& p) { p.intangible = true; });
    int dead = 0;
    crate->dead.connect([&dead] { ++dead; });
    world.step();
    world.advance_msec(1000);
    shoot(crate);
    EXPECT_TRUE(crate->get_health()->is_alive());
    world.press(0, eng::Vector3(0, 0, 0));
    world.step(3);
    EXPECT_FALSE(crate->get_health()->is_alive());
    EXPECT_EQ(dead, 1);
    world.step(30);
    EXPECT_EQ(count_effects(), 5);  // the model and four corners
    EXPECT_EQ(crate->find_child("Model"), nullptr);
}

TEST_F(BreakableTest, WithoutKillingPressesOnlyRelayThePress) {
    GenericBodyAndPresseable* crate =
        add_prop(breakable_props::CRATE, eng::Vector3(), [](auto& p) { p.press_is_kill = false; });
    // Separate counters show that one press and lift give one signal of each kind, with no repeats
    // over the steps in which the finger stays down.
    int pressed = 0;
    int unpressed = 0;
    crate->pressed.connect([&pressed] { ++pressed; });
    crate->unpressed.connect([&unpressed] { ++unpressed; });
    world.step();
    world.press(0, eng::Vector3(0, 0, 0));
    world.step(3);
    world.lift(0);
    world.step(3);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(unpressed, 1);
    EXPECT_TRUE(crate->get_health()->is_alive());
}

TEST_F(BreakableTest, ANestedCrateBlowsWithItsParentAndAloneByItself) {
    GenericBodyAndPresseable* stack = add_prop(breakable_props::CRATE_STACKED, eng::Vector3(-3, 0, 0));
    GenericBodyAndPresseable* other = add_prop(breakable_props::CRATE_STACKED, eng::Vector3(3, 0, 0));
    world.step();
    world.advance_msec(1000);
    auto* top = other->get_node<GenericBodyAndPresseable>("CrateOnTop");
    shoot(top);
    world.step(30);
    // The five effects come from the top crate alone; the crate that carries it neither blows nor
    // loses its life.
    EXPECT_EQ(count_effects(), 5);
    EXPECT_TRUE(other->get_health()->is_alive());
    shoot(stack);
    world.step(30);
    // Shooting the lower crate of the untouched stack adds five effects for itself and five for
    // the crate on top: 5 + 10 = 15.
    EXPECT_EQ(count_effects(), 15);
    // The upper crate has burst along with its parent but was never killed, so a burst does not
    // imply a dead health.
    EXPECT_TRUE(stack->get_node<GenericBodyAndPresseable>("CrateOnTop")->get_health()->is_alive());
}

TEST_F(BreakableTest, ADeadBushSinksItsModelOverTheLeadInWhileItShakes) {
    // Kept past the burst, the model shows the whole sink.
    GenericBodyAndPresseable* bush =
        add_prop(breakable_props::BUSH, eng::Vector3(), [](auto& p) { p.nodes_to_free.clear(); });
    world.step();
    world.advance_msec(1000);
    eng::Node3D* model = bush->generic_tumbler.get()->get_tumbled();
    // Read before the shot, since the sink is measured against where the model stood.
    const float before = model->get_position().y;
    shoot(bush);
    world.step(12);
    // Two units over 12 steps are about 0.17 a step on average, so the tolerance of 0.26 forgives
    // roughly one step of timing.
    EXPECT_NEAR(model->get_position().y, before - 2.0f, 0.26f);
    world.step(30);
    EXPECT_EQ(count_effects(), 5);
}

TEST_F(BreakableTest, APropWithoutAnExplosionHasNoExploderAndStillDies) {
    GenericBodyAndPresseable* crate =
        add_prop(breakable_props::CRATE, eng::Vector3(), [](auto& p) { p.explosion_vfx = nullptr; });
    int dead = 0;
    crate->dead.connect([&dead] { ++dead; });
    world.step();
    world.advance_msec(1000);
    EXPECT_EQ(crate->get_exploder(), nullptr);
    shoot(crate);
    world.step(30);
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(count_effects(), 0);
    // Without an exploder the model stays in place after the death, whereas in the first test the
    // same crate loses it in the burst.
    EXPECT_NE(crate->find_child("Model"), nullptr);
}

}  // namespace
