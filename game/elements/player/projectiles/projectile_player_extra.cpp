/*
 * Drives one ball through repeated lives in the scene tree. Entering the tree starts a new life
 * and turns the ball on; each physics step then fires its timed shots, steers it toward its marker
 * and moves it. Turning it off stops its parts at once but leaves it in the tree until a timer
 * hands it to the pool. `_life` links the two ends, so that a timer begun in one life cannot end a
 * later one.
 */
#include "game/elements/player/projectiles/projectile_player_extra.h"

#include "engine/anim/animation_player.h"
#include "engine/physics/area_3d.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/player/player.h"
#include "game/elements/player/projectiles/shot_support.h"
#include "game/elements/player/weapons/walkable_shot.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"

void Projectile_Player_Extra::_ready() {
    set_on(true);
}

void Projectile_Player_Extra::_enter_tree() {
    Clones::_enter_tree();
    // Numbers this stay in the tree, for the timer in `set_on` to compare with the number it
    // captured.
    ++_life;
    // A reused ball would otherwise start with the time left over from its last life and fire
    // early.
    _shot_count = 0.0;
    // The first entry turns on once the ball is ready.
    if (is_node_ready()) set_on(true);
}

void Projectile_Player_Extra::_exit_tree() {
    Clones::_exit_tree();
    // The marker goes with the ball that chased it.
    if (eng::Node3D* marker = _followee.get_live()) marker->queue_free();
    _followee.reset();
}

bool Projectile_Player_Extra::is_on() const {
    const auto* visuals = dynamic_cast<const eng::Node3D*>(find_child("Visuals", false));
    return visuals && visuals->is_visible();
}

void Projectile_Player_Extra::switch_parts(bool on) {
    if (auto* visuals = dynamic_cast<eng::Node3D*>(find_child("Visuals", false))) visuals->set_visible(on);
    if (auto* particles = find_child_of_type<eng::CPUParticles3D>()) particles->set_emitting(on);
    if (auto* animation = find_child_of_type<eng::AnimationPlayer>()) {
        if (on) {
            animation->play("idle");
        } else {
            animation->pause();
        }
    }
    // The ball stays in the tree while its particles fade, so its area must stop detecting and
    // being detected or the hidden ball would go on touching things.
    if (auto* area = dynamic_cast<eng::Area3D*>(find_child("DamageArea", false))) {
        area->set_monitoring(on);
        area->set_monitorable(on);
    }
}

void Projectile_Player_Extra::set_on(bool value) {
    // The visibility of "Visuals" is the only on/off state, so a repeated call changes nothing and
    // starts no second timer. A scene without that child reads as off.
    if (value == is_on()) return;
    switch_parts(value);
    if (value) return;
    const auto* particles = find_child_of_type<eng::CPUParticles3D>();
    const double fade = particles ? particles->get_lifetime() : 0.0;
    eng::SceneTree* tree = get_tree();
    if (!tree) return;
    // Example: turned off in life 3, the ball leaves and comes back as life 4 before the timer
    // ends; the captured 3 no longer matches and the ball stays. The other checks cover a ball
    // that has left the tree or been turned on again.
    tree->create_timer(fade)->timeout.connect(this, [this, life = _life] {
        if (life == _life && is_inside_tree() && !is_on()) ObjectPool::repool_or_free(this);
    });
}

void Projectile_Player_Extra::set_target(eng::Node3D* what) {
    _followee = what;
    // Replaces the old velocity outright. With the default of -1 and a marker to the right, the
    // ball sets off left at 1 unit per second before the pull turns it round. Dropping the marker
    // keeps the velocity, which then dies away.
    if (what) _speed = (what->get_global_position() - get_global_position()).normalized() * initial_speed;
}

void Projectile_Player_Extra::_on_health_dead_parameterless() {
    // Dropped before the ball leaves the tree, so `_exit_tree` finds no marker to free; without
    // one the ball also fires no timed shots while it fades.
    set_target(nullptr);
    set_on(false);
}

void Projectile_Player_Extra::shoot(double lateness) {
    if (!shot) return;
    // The identity basis gives the shot the ball's place but not its rotation.
    eng::Node3D* fired = spawn(shot, {.transform = eng::Transform3D(eng::Basis(), get_global_position())});
    if (!fired || lateness <= 0.0) return;
    if (auto* walker = dynamic_cast<WalkableShot*>(fired)) walker->walk(lateness);
}

eng::Vector3 Projectile_Player_Extra::avoidance() const {
    eng::Vector3 push;
    const Player* player = Player::instance.get();
    if (!player || player_avoidance_distance <= 0.0f) return push;
    for (const Player::Touch& touch : player->currentTouches) {
        const PlayerToken* token = touch->instance.get();
        if (!token) continue;
        eng::Vector3 away = get_global_position() - token->get_global_position();
        away.y = 0.0f;
        const float distance = away.length();
        if (distance >= player_avoidance_distance) continue;
        // Rises from 0 at the edge of the range to 1 at the finger. With the defaults, a finger
        // 0.75 away gives f = 0.5 and a push of 10 * 0.25 + 500 * 0.5 = 252.5; pushes of several
        // fingers add up.
        const float f = 1.0f - distance / player_avoidance_distance;
        push += away.normalized() * (player_avoidance_force_quad * f * f + player_avoidance_force_linear * f);
    }
    return push;
}

void Projectile_Player_Extra::_physics_process(double delta) {
    const float dt = float(delta);
    const eng::Node3D* target = _followee.get();
    if (target && time_between_shots > 0.0) {
        _shot_count += delta;
        // Keeps the remainder, so the average rate holds: at 1.5 s between shots, a count of 1.52
        // fires once and leaves 0.02. The check for a positive interval above is what lets this
        // loop end.
        while (_shot_count > time_between_shots) {
            _shot_count -= time_between_shots;
            shoot(0.0);
        }
    }
    const eng::Vector3 to_target =
        target ? target->get_global_position() - get_global_position() : eng::Vector3();
    const float distance = to_target.length();
    // The pull grows with distance: 2 units away, the defaults allow a change of (600 * 2 + 40) *
    // dt. Without a marker the wanted velocity is zero and only the absolute part brakes.
    _speed = _speed.move_toward(to_target.normalized() * speed_max,
                                (speed_accel_relative * distance + speed_accel_absolute) * dt);
    // At the default 40 and a step of 1/60 s this removes two thirds of the speed; `move_toward`
    // stops at zero, so a longer step halts the ball instead of reversing it.
    _speed = _speed.move_toward(eng::Vector3(), _speed.length() * speed_decay * dt);
    _speed = _speed.limit_length(speed_max);
    // Added after the limit, so a push from a finger can exceed `speed_max` for this step.
    _speed += avoidance() * dt;
    eng::Vector3 step = _speed * dt;
    // Added to the step and not to `_speed`, so the camera's movement is neither damped nor
    // carried into the next step.
    if (target) step += shot_support::camera_step(eng::Vector3(1, 1, 1));
    global_translate(step);
}
