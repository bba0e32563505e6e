/*
 * Takes one car prop through its life by finger: the first press and release kills its health and,
 * some frames later, leaves it crashed with full health again; the second removes it from the
 * tree.
 */
#include "game/elements/neutral/car/car_prop.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/finger_world.h"

namespace {

TEST(CarProp, APressAndReleaseCrashesItAfterFourFramesAndASecondRemovesIt) {
    FingerWorld world;
    auto* level = world.tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
    auto made = eng::load<eng::PackedScene>(CarProp::SCENE_PATH)->instantiate_as<CarProp>();
    made->vfx_destroy = nullptr;
    CarProp* car = level->add_child(std::move(made));
    // A weak pointer can still be asked after the car is deleted, which the raw pointer cannot.
    const eng::Weak<CarProp> alive(car);
    int pressed = 0;
    car->pressed.connect([&pressed] { ++pressed; });
    world.step();

    // A press holds a rocking car still.
    world.advance_msec(1000);
    car->get_model()->hit(level);
    world.press(0, eng::Vector3());
    world.step(2);
    EXPECT_EQ(pressed, 1);
    EXPECT_FLOAT_EQ(car->get_model()->get_lean_force(), 0.0f);
    world.lift(0);
    world.step(1);
    EXPECT_FALSE(car->get_health()->is_alive());
    // Health is gone right after the release, but the model still looks whole until the delay has
    // run out.
    EXPECT_EQ(car->get_model()->get_current_health_phase(), Graphic_Car::HealthPhase::Fine);
    world.step(4);
    EXPECT_EQ(car->get_model()->get_current_health_phase(), Graphic_Car::HealthPhase::Crashed);
    EXPECT_FLOAT_EQ(car->get_health()->get_health(), car->get_health()->get_max_amount());
    // Half a second of immunity.
    world.advance_msec(400);
    // 400 milliseconds are still inside the immunity, so damage() refuses; 600 in all are past it.
    EXPECT_FALSE(car->get_health()->damage(std::make_shared<Health::DamageData>(1.0f)));
    world.advance_msec(200);
    EXPECT_TRUE(car->get_health()->damage(std::make_shared<Health::DamageData>(1.0f)));

    world.press(0, eng::Vector3());
    world.step(2);
    world.lift(0);
    world.step(6);
    EXPECT_EQ(alive.get(), nullptr);
}

}  // namespace
