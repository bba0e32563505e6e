/*
 * Moves a car by a sum of two velocities, one along its own heading and one fixed along world +z,
 * while turning it toward an optional target at a rate that depends on distance. Contacts deal
 * damage and are also shown on the car model, as are hits on its own health. The scene is
 * assembled in `build_scene` and registered under the class's path; `_connect_scene` finds its
 * parts by node name.
 */
#include "game/elements/enemy/crazy_car/enemy_crazy_car.h"

#include <algorithm>
#include <memory>

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/neutral/car/car_scenes.h"
#include "game/elements/neutral/props/prop_sizes.h"

namespace {

// The damage of running into something.
constexpr float CRASH_DAMAGE = 1.0f;

}  // namespace

void Enemy_CrazyCar::_connect_scene() {
    _model = dynamic_cast<Graphic_Car*>(get_node_or_null("Model"));
    body_entered.connect(this, &Enemy_CrazyCar::on_body_entered);
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Health")))
        health->hit.connect(this, [this](const Health::DamagePtr& damage) {
            // The model takes the hit's origin to react to; damage without data, or whose origin
            // is gone, passes null.
            if (Graphic_Car* car = model()) car->hit(damage ? damage->origin.get() : nullptr);
        });
    if (auto* notifier = dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("OnScreen")))
        notifier->screen_exited.connect(this, [this] { queue_free(); });
}

void Enemy_CrazyCar::_ready() {
    if (Graphic_Car* car = model()) car->set_lights(true);
    try_before = eng::randf() < 0.5f;
}

// With the default fields, a target 3 units away gives 10 degrees a second when `try_before` is
// set and 45 when it isn't; at 6 units both give 27.5. Distances outside 3 to 9 are clamped to the
// ends.
float Enemy_CrazyCar::get_turn_rate(float distance) const {
    // Equal distances make the range a step: the near end up to them, the far end beyond.
    const float a =
        distance_player_max == distance_player_min
            ? (distance <= distance_player_min ? 0.0f : 1.0f)
            : std::clamp(eng::inverse_lerp(distance_player_min, distance_player_max, distance), 0.0f, 1.0f);
    return eng::lerp(rotation_speed_angle_min, rotation_speed_angle_max, try_before ? a : 1.0f - a);
}

void Enemy_CrazyCar::_process(double delta) {
    const float dt = float(delta);
    if (turn_target_getter) {
        // This points from the target to the car, so turning against the sign of the angle swings
        // the heading off it and round toward the target.
        const eng::Vector3 away = get_global_position() - turn_target_getter();
        const eng::Vector3 heading = get_global_basis().z_axis();
        const float angle = heading.signed_angle_to(away, eng::Vector3::UP);
        if (angle != 0.0f) {
            const float turn = eng::deg_to_rad(get_turn_rate(away.length())) * dt;
            rotate(eng::Vector3::UP, angle > 0.0f ? -turn : turn);
        }
    }
    const eng::Vector3 forward = get_global_basis().z_axis().normalized();
    // At the default speeds a car heading along +z covers 8 units a second, and one facing -z
    // stands still, as the two parts cancel. Normalizing the heading keeps the node's scale out of
    // the speed.
    set_global_position(get_global_position() + forward * speed * dt +
                        eng::Vector3::BACK * speed_absolute * dt);
}

void Enemy_CrazyCar::on_body_entered(eng::Node3D* body) {
    if (!body) return;
    if (Graphic_Car* car = model()) car->hit(body);
    Health::Damage(body, std::make_shared<Health::DamageData>(CRASH_DAMAGE, this, false));
}

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto car = std::make_unique<Enemy_CrazyCar>();
    car->set_name("CrazyCar");
    // Half the height up, so the box stands on the car's origin.
    const eng::Vector3 centre(0, prop_sizes::CAR_COLLISION.y / 2, 0);
    car->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(prop_sizes::CAR_COLLISION))
        ->set_position(centre);
    car->add_child(make_car_model());
    car->add_new<Health>("Health")->max_amount = 3.0f;
    auto* notifier = car->add_new<eng::VisibleOnScreenNotifier3D>("OnScreen");
    // The AABB takes its lowest corner and its size, so it covers the same space as the collision
    // box.
    notifier->set_aabb(eng::AABB(-prop_sizes::CAR_COLLISION * 0.5f + centre, prop_sizes::CAR_COLLISION));
    return car;
}

}  // namespace

const eng::SceneRegistration registration{Enemy_CrazyCar::SCENE_PATH, build_scene};
