/*
 * Steers an orb toward the nearest aim point and ages it until it vanishes. Each physics step
 * updates the velocity, moves the orb, then turns its age into an existence value that drives both
 * its size and a sound parameter. Hits act on this from outside by adding to the age, and a pump
 * adds a brief swell on top. Running out of life and staying off screen both end in vanish.
 */
#include "game/elements/player/projectiles/player_projectile_tap_yellow.h"

#include "engine/audio/sound_engine.h"
#include "engine/math/easing.h"
#include "engine/math/math_funcs.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/projectiles/shot_support.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

// Targets farther than this (squared world units) are out of its reach.
constexpr float REACH_SQUARED = 99999.0f;
// The orb's size at the end and at the start of its life, and the swell of a pump.
constexpr float SMALLEST = 0.5f;
// Existence and pump add up: 1.15 at full life, 1.65 right after a pump, 0.5 at the end with no
// pump.
constexpr float LARGEST = 1.15f;
constexpr float PUMP_SWELL = 0.5f;
constexpr double PUMP_SECONDS = 0.25;

}  // namespace

void Player_Projectile_TapYellow::_ready() {
    _scaler = dynamic_cast<eng::Node3D*>(get_node_or_null("ConstantRotation/Scaler"));
    if (auto* notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>()) {
        // One number is both flag and countdown: leaving the screen loads it, returning clears it,
        // and _physics_process runs it down only while it is above zero.
        notifier->screen_exited.connect(this, [this] { _off_screen = time_out_of_screen; });
        notifier->screen_entered.connect(this, [this] { _off_screen = 0.0; });
    }
    if (auto* area = find_child_of_type<DamageArea>()) {
        area->onDamaged.connect(this, &Player_Projectile_TapYellow::on_damaged);
        area->onDamagedData.connect(this, [this](const Health::DamagePtr& record, eng::Node3D* victim) {
            if (victim)
                VFX_Utils::instantiate_vfx_set_for_damage(record, victim->get_global_position(), vfx_hit);
        });
    }
    rescale();
}

void Player_Projectile_TapYellow::_enter_tree() {
    Clones::_enter_tree();
    _life = 0.0;
    // Registered before post, so the play event already has its game object.
    if (eng::SceneTree* tree = get_tree()) eng::SoundEngine::of(*tree).register_game_object(this, get_name());
    post(sfx_play);
}

void Player_Projectile_TapYellow::_exit_tree() {
    Clones::_exit_tree();
    if (eng::SceneTree* tree = get_tree()) eng::SoundEngine::of(*tree).unregister_game_object(this);
}

void Player_Projectile_TapYellow::post(const std::shared_ptr<eng::SoundEvent>& event) {
    eng::SceneTree* tree = get_tree();
    if (event && tree) eng::SoundEngine::of(*tree).post_event(event->id, this);
}

const eng::Node3D* Player_Projectile_TapYellow::find_target() const {
    const eng::Node3D* best = nullptr;
    // Starting at the limit rules out farther points, about 316 units away. On a tie the earlier
    // point stays.
    float best_distance = REACH_SQUARED;
    for (eng::Node* member : shot_support::enemy_aim_points(*this)) {
        const auto* point = dynamic_cast<const eng::Node3D*>(member);
        if (!point) continue;
        const float distance = (point->get_global_position() - get_global_position()).length_squared();
        if (distance < best_distance) {
            best_distance = distance;
            best = point;
        }
    }
    return best;
}

void Player_Projectile_TapYellow::_physics_process(double delta) {
    if (_vanished) return;
    const float dt = float(delta);
    // The pull grows with distance: a target 4 units away adds 20 units per second each second at
    // the default multiplier.
    if (const eng::Node3D* target = find_target())
        _velocity += (target->get_global_position() - get_global_position()) * acceleration_multiplier * dt;
    _velocity -= _velocity * speed_reduce * dt;
    _velocity.y = 0.0f;
    // Limited before speed_multiplier applies, so with the defaults the orb itself travels up to
    // 8.8 units per second, camera movement aside.
    _velocity = _velocity.limit_length(speed_max);
    global_translate(_velocity * speed_multiplier * dt + shot_support::camera_step(eng::Vector3(1, 1, 1)));
    _life += delta;
    // With a life of 10 s, an age of 4 s gives 0.6. Hits can push the age past the end and the
    // value below 0, which rescale clamps.
    set_existence_percentage(float(1.0 - _life / seconds_total));
    if (_life > seconds_total) {
        vanish();
        return;
    }
    if (_off_screen > 0.0) {
        _off_screen -= delta;
        if (_off_screen <= 0.0) vanish();
    }
}

void Player_Projectile_TapYellow::on_damaged() {
    // Only the clock moves here; the next physics step applies it to size, sound and end of life.
    _life += each_damage_take_seconds;
}

void Player_Projectile_TapYellow::set_existence_percentage(float value) {
    _existence = value;
    eng::SceneTree* tree = get_tree();
    if (sfx_existence && tree)
        eng::SoundEngine::of(*tree).set_parameter(sfx_existence->id, double(value), this);
    rescale();
}

void Player_Projectile_TapYellow::set_pump_value(float value) {
    _pump = value;
    rescale();
}

void Player_Projectile_TapYellow::rescale() {
    eng::Node3D* scaler = _scaler.get();
    if (!scaler) return;
    const auto curve = [](float v) {
        return float(eng::ease_value(eng::Trans::Expo, eng::Ease::InOut, double(eng::clampf(v, 0.0f, 1.0f))));
    };
    const float size =
        eng::lerp(SMALLEST, LARGEST, curve(_existence)) + eng::lerp(0.0f, PUMP_SWELL, curve(_pump));
    scaler->set_scale(eng::Vector3(size, size, size));
}

void Player_Projectile_TapYellow::pump() {
    // An older tween left running would go on writing the pump value against the new one.
    if (_pump_tween) _pump_tween->kill();
    set_pump_value(1.0f);
    _pump_tween = create_tween();
    _pump_tween
        ->tween_method(eng::Callable<void(float)>::bind(this, [this](float v) { set_pump_value(v); }), 1.0f,
                       0.0f, PUMP_SECONDS)
        .set_trans(eng::Trans::Quart)
        .set_ease(eng::Ease::Out);
}

void Player_Projectile_TapYellow::vanish() {
    if (_vanished) return;
    _vanished = true;
    // Posted before the deletion, while the orb is still in the tree and registered; _exit_tree
    // unregisters it.
    post(sfx_stop);
    queue_free();
}
