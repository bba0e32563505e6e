/*
 * Keeps the toucan at a point worked out afresh in each physics step of the challenge: rig
 * position, plus the offset stored at the start, plus `_distance` along −Z. Time increases
 * `_distance` and hits reduce it, so the two compete until `position_lose` is passed. Before the
 * start, steps only pass on changes of `tween_added_position` and, when locked, the camera's
 * movement. The frame callback reads the same distance to set the flapping speed.
 */
#include "game/elements/enemy/tucano/ai_tucano_challenge.h"

#include <cmath>

#include "engine/math/math_funcs.h"
#include "game/elements/enemy/tucano/graphic_tucano.h"
#include "game/systems/level/level_camera_controller.h"

namespace {

constexpr float SPEED_SCALE_NEAR = 0.5f;  // flapping at `position_min`
constexpr float SPEED_SCALE_FAR = 2.5f;   // flapping at `position_lose`
const eng::Vector3 AWAY(0.0f, 0.0f, -1.0f);

}  // namespace

void AI_Tucano_Challenge::_connect_scene() {
    AI_Tucano::_connect_scene();
    if (Health* health = Health::FindHealth(this, true, true))
        health->hit.connect(this, &AI_Tucano_Challenge::on_hit);
}

void AI_Tucano_Challenge::start_challenge() {
    _in_challenge = true;
    // With `_distance` at 0 the first target equals the current position, so starting causes no
    // jump.
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        _offset = get_global_position() - rig->get_pos();
    if (Health* health = Health::FindHealth(this, true, true)) health->release_min_health();
}

void AI_Tucano_Challenge::stop_challenge() {
    // Lost once: it stays in the challenge, flying away, until the level ends it.
    if (_lost) return;
    _lost = true;
    pos_increase_ps_base += increase_speed_on_lose;
    lost.emit();
}

void AI_Tucano_Challenge::on_hit(const Health::DamagePtr& damage) {
    if (!_in_challenge || !damage) return;
    const float a = damage->amount;
    // With the default values, 1 damage at distance 4 pushes back 0.5 + 0.1 × 4 = 0.9, leaving
    // 3.1.
    _distance -= pos_damage * a + pos_damage_based_on_position * a * _distance;
    _accel_time -= accel_damage * a;
    if (_accel_time > max_accel_count_damage) _accel_time = max_accel_count_damage;
    if (_accel_time < 0.0f) _accel_time = std::abs(_accel_time);
}

void AI_Tucano_Challenge::on_health_dead() {
    AI_Tucano::on_health_dead();
    killed.emit();
}

void AI_Tucano_Challenge::_physics_process(double delta) {
    const float dt = float(delta);
    const LevelCameraController* rig = LevelCameraController::instance.get();
    if (!_in_challenge) {
        eng::Vector3 movement = tween_added_position - _last_added;
        if (_locked && rig) movement += rig->last_physics_step_movement();
        _last_added = tween_added_position;
        move(movement);
        return;
    }
    // With the default values, 5 seconds of acceleration time double the rate: 0.5 + 5 × 0.1 = 1
    // unit per second.
    _distance += (pos_increase_ps_base + _accel_time * pos_increase_ps_accel) * dt;
    _accel_time += dt;
    // The distance is not clamped here, so the toucan flies on; `_lost` makes the repeated calls
    // in later steps do nothing.
    if (_distance > position_lose)
        stop_challenge();
    else if (_distance < position_min)
        _distance = position_min;
    const eng::Vector3 camera = rig ? rig->get_pos() : eng::Vector3();
    move_and_damage(camera + _offset + AWAY * _distance - get_global_position());
}

void AI_Tucano_Challenge::_process(double) {
    if (!_in_challenge) return;
    if (auto* graphic = dynamic_cast<Graphic_Tucano*>(get_node_or_null("roboto_tucano_graphic")))
        graphic->set_speed_scale(
            eng::remap(_distance, position_min, position_lose, SPEED_SCALE_NEAR, SPEED_SCALE_FAR));
}
