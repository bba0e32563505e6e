/*
 * Drives the red shot by a speed that a tween changes while two callbacks read it:
 * _physics_process moves by it and _process stretches "Scaler" by it. The shot ends through
 * vanish, either from touched, which explodes first, or after too long off screen.
 */
#include "game/elements/player/projectiles/player_projectile_tap_red.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/player/projectiles/shot_support.h"
#include "game/systems/pooling/instantiate_utils.h"

void Player_Projectile_TapRed::_ready() {
    _scaler = dynamic_cast<eng::Node3D*>(find_child("Scaler"));
    _notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>();
    if (auto* area = find_child_of_type<eng::Area3D>()) {
        area->body_entered.connect(this, [this](eng::Node3D* body) { touched(body); });
        area->area_entered.connect(this, [this](eng::Area3D* other) { touched(other); });
    }
    _direction = eng::Vector3(0, 0, -1);
    _speed = min_velocity;
    // Cubic ease-in from -8 to 30 passes zero when t cubed is 8/38, about 0.45 s into the 0.75 s.
    create_tween()
        ->tween_method(eng::Callable<void(float)>::bind(this, [this](float v) { _speed = v; }), min_velocity,
                       max_velocity, duration_velocity_change)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::In);
}

void Player_Projectile_TapRed::_process(double) {
    eng::Node3D* scaler = _scaler.get();
    if (!scaler) return;
    // Cubing keeps the stretch for high speeds: 15 gives 0.125, and 30 or more gives 1, whatever
    // max_velocity is.
    const float k = std::pow(std::min(std::abs(_speed), 30.0f) / 30.0f, 3.0f);
    scaler->set_scale(velocity_none_scale.lerp(velocity_high_scale, k));
}

void Player_Projectile_TapRed::_physics_process(double delta) {
    if (_vanished) return;
    eng::Vector3 step = _direction * _speed * float(delta);
    step.y = 0.0f;
    global_translate(step + shot_support::camera_step(camera_multiplier));
    const eng::VisibleOnScreenNotifier3D* notifier = _notifier.get();
    if (notifier && notifier->is_on_screen()) {
        // Time on screen pays back time off it: 1.5 s out and 0.5 s in leave 1.0. Without a
        // notifier the shot counts as off screen.
        _out_of_screen = std::max(0.0, _out_of_screen - delta);
        return;
    }
    _out_of_screen += delta;
    if (_out_of_screen > duration_out_of_screen) vanish();
}

void Player_Projectile_TapRed::touched(const eng::Node3D* node) {
    // Several contacts can arrive before the queued deletion; only the first one explodes.
    if (_vanished || shot_support::is_finger(node)) return;
    explode();
    vanish();
}

void Player_Projectile_TapRed::explode() {
    std::shared_ptr<eng::PackedScene> scene = explosion;
    if (!scene && eng::ResourceLoader::exists(EXPLOSION))
        scene = std::dynamic_pointer_cast<eng::PackedScene>(eng::ResourceLoader::load(EXPLOSION));
    if (scene) InstantiateUtils::InstantiateInSamePlace3D(scene, this);
}

void Player_Projectile_TapRed::vanish() {
    if (_vanished) return;
    _vanished = true;
    queue_free();
}
