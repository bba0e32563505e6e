/*
 * Drives a crazy car frame by frame in a bare scene tree and measures where it goes, how fast it
 * turns toward a target and what it does to a body in its way. Targets are supplied through
 * turn_target_getter, and the expected turn per frame is the rate in degrees divided by 60.
 */
#include "game/elements/enemy/crazy_car/enemy_crazy_car.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math_funcs.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct CrazyCarTest : testing::Test {
    Enemy_CrazyCar* add_car(eng::Vector3 at = {}) {
        auto car = eng::load<eng::PackedScene>(Enemy_CrazyCar::SCENE_PATH)->instantiate_as<Enemy_CrazyCar>();
        car->set_position(at);
        return tree.get_root()->add_child(std::move(car));
    }
    // The heading is the car's z axis, so yaw is 0 when it faces +z and PI / 2 when it faces +x.
    static float yaw(const Enemy_CrazyCar* car) {
        const eng::Vector3 heading = car->get_global_basis().z_axis();
        return std::atan2(heading.x, heading.z);
    }
    eng::SceneTree tree;
};

TEST_F(CrazyCarTest, WithoutATargetItDrivesStraightAlongItsHeadingAndDownTheRoad) {
    Enemy_CrazyCar* car = add_car();
    // Turning the car to +x separates its two motions: in 60 frames, one second, it makes 4 units
    // along its heading and 4 down the road along z.
    car->set_rotation(eng::Vector3(0, eng::PI / 2, 0));
    tree.step_frames(60);
    EXPECT_NEAR(car->get_global_position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(car->get_global_position().z, 4.0f, 1e-3f);
    EXPECT_NEAR(yaw(car), eng::PI / 2, 1e-4f);
}

TEST_F(CrazyCarTest, TurnRatesFollowTheTargetDistanceOneWayOrTheOther) {
    struct Case {
        bool try_before;
        float distance;
        float degrees_per_second;
    };
    // The two rates are 10 and 45 degrees a second, and try_before chooses which one belongs to
    // the near target. A distance of 6 falls halfway between them: 10 + 35 / 2 = 27.5.
    for (const Case c : {Case{true, 2.0f, 10.0f}, Case{true, 12.0f, 45.0f}, Case{false, 2.0f, 45.0f},
                         Case{false, 12.0f, 10.0f}, Case{true, 6.0f, 27.5f}}) {
        Enemy_CrazyCar* car = add_car();
        // Both speeds are zero so that the distance to the target stays the one given in the case.
        car->speed = 0.0f;
        car->speed_absolute = 0.0f;
        car->try_before = c.try_before;
        const eng::Vector3 target(c.distance, 0, 0);
        car->turn_target_getter = [target] { return target; };
        tree.step_frames(1);
        // Toward the target on its right: the heading swings toward +x.
        EXPECT_NEAR(yaw(car), eng::deg_to_rad(c.degrees_per_second) / 60.0f, 1e-4f)
            << c.try_before << " " << c.distance;
        car->queue_free();
        tree.step_frames(1);
    }
}

TEST_F(CrazyCarTest, EqualDistancesMakeTheRateAStep) {
    Enemy_CrazyCar* car = add_car();
    // With equal limits a blend over max - min would divide by zero. The rate has to jump instead,
    // and 5.0 itself still belongs to the near side.
    car->distance_player_min = car->distance_player_max = 5.0f;
    car->try_before = true;
    EXPECT_FLOAT_EQ(car->get_turn_rate(5.0f), 10.0f);
    EXPECT_FLOAT_EQ(car->get_turn_rate(5.01f), 45.0f);
}

TEST_F(CrazyCarTest, WhatItRunsIntoTakesAHitOfOneFromTheCar) {
    auto* wall = tree.get_root()->add_new<eng::StaticBody3D>("Finger");
    wall->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1, 1, 1)));
    auto* health = wall->add_new<Health>("Health");
    health->max_amount = 5.0f;
    health->immunity_after_ready = 0.0f;
    // Refills health to the new maximum of 5, so one hit of one leaves exactly 4.
    health->restore();
    eng::Node3D* origin = nullptr;
    health->hit.connect([&origin](const Health::DamagePtr& damage) { origin = damage->origin.get(); });
    // Facing +z, the car's two motions add up to 8 units a second. Its 40 frames are worth about
    // 5.3 units, enough to reach the wall from 4 units away.
    Enemy_CrazyCar* car = add_car(eng::Vector3(0, 0, -4));
    tree.step_frames(40);
    EXPECT_FLOAT_EQ(health->get_health(), 4.0f);
    EXPECT_EQ(origin, car);
}

}  // namespace
