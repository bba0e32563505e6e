/*
 * Entering the scene resets the life and, once the shot is ready, restarts its opening tween;
 * leaving kills that tween. A Position tween moves the node itself and holds back walk, while a
 * Velocity tween only feeds _extra_velocity, which walk adds to the flight. A hit, a time-out and,
 * if so set, the end of the tween all finish with explode and then vanish, in that order, because
 * the effect and the follow-up are placed from where the shot still stands.
 */
#include "game/elements/player/projectiles/player_projectile_hold_forward.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/math/transform3d.h"
#include "game/elements/player/projectiles/shot_support.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"

void Player_Projectile_HoldForward::_ready() {
    body_entered.connect(this, [this](eng::Node3D* body) { touched(body, vanish_on_hit, "body"); });
    area_entered.connect(this, [this](eng::Area3D* area) { touched(area, vanish_on_hit_area, "area"); });
    _readied = true;
    start_tween();
}

void Player_Projectile_HoldForward::_enter_tree() {
    Clones::_enter_tree();
    start_life();
    // The first entry comes before the shot is ready; its tween starts there.
    if (_readied) start_tween();
}

void Player_Projectile_HoldForward::_exit_tree() {
    Clones::_exit_tree();
    if (_tween) _tween->kill();
    _tween.reset();
    _time_alive = 0.0;
}

void Player_Projectile_HoldForward::start_life() {
    show();
    _vanished = false;
    _time_alive = 0.0;
    // A Velocity tween killed halfway leaves part of its burst here, which would otherwise carry
    // over into the next life.
    _extra_velocity = eng::Vector3::ZERO;
    _entered_msec = eng::Time::ticks_msec();
}

void Player_Projectile_HoldForward::start_tween() {
    if (tween_on_start == TweenType::None) return;
    if (_tween) _tween->kill();
    _tween = create_tween();
    _tween->set_process_mode(eng::Tween::ProcessMode::Physics);
    if (tween_on_start == TweenType::Position) {
        const eng::Vector3 from = get_global_position();
        // Removing the scale keeps the offset in world units: (0, 0, -5) moves a shot scaled to 2
        // by five units, not ten. The end point is fixed now, so turning the shot later does not
        // bend the move.
        const eng::Vector3 to = from + get_global_basis().orthonormalized().xform(projectileTweenDistance);
        _tween
            ->tween_method(eng::Callable<void(eng::Vector3)>::bind(
                               this, [this](eng::Vector3 at) { set_global_position(at); }),
                           from, to, projectileTweenDuration)
            .set_ease(projectileTweenEase)
            .set_trans(projectileTweenTrans);
    } else {
        // The full burst applies at once, so a walk that comes before the tween's first step
        // already has it.
        _extra_velocity = projectileTweenDistance;
        _tween
            ->tween_method(eng::Callable<void(float)>::bind(this,
                                                            [this](float v) {
                                                                // With a distance of (0, 0, -5), a factor of 0.4
                                                                // leaves (0, 0, -2) of extra velocity.
                                                                _extra_velocity = projectileTweenDistance * v;
                                                                velocity_tween_change.emit(v);
                                                            }),
                           1.0f, 0.0f, projectileTweenDuration)
            .set_ease(projectileTweenEase)
            .set_trans(projectileTweenTrans);
    }
    if (explode_on_tween_end) {
        // A hit can end the shot before its tween does, so the flag is checked to keep it from
        // exploding twice.
        _tween->finished.connect(this, [this] {
            if (_vanished) return;
            explode();
            vanish();
        });
    }
}

void Player_Projectile_HoldForward::_physics_process(double delta) {
    if (_vanished) return;
    // A shot making its opening move neither flies nor ages.
    if (tween_on_start == TweenType::Position && _tween && _tween->is_running()) return;
    walk(delta);
    _time_alive += delta;
    if (time_out != 0.0 && _time_alive > time_out) {
        explode();
        vanish();
    }
}

void Player_Projectile_HoldForward::walk(double delta) {
    const eng::Basis axes = get_global_basis().orthonormalized();
    // The burst is added before the turn into world axes, so it follows the shot's heading, while
    // the absolute velocity is added unturned. A relative (0, 0, 100) with a burst of (0, 0, -5)
    // flies at 95 along the shot's z axis.
    const eng::Vector3 relative = projectileVelocityRelative + _extra_velocity;
    const eng::Vector3 velocity = axes.x_axis() * relative.x + axes.y_axis() * relative.y +
                                  axes.z_axis() * relative.z + projectileVelocityAbsolute;
    global_translate(velocity * float(delta) + shot_support::camera_step(camera_multiplier));
}

float Player_Projectile_HoldForward::get_damage() const {
    return shot_support::bonus_damage(amountDamage, bonus_resource, damage_per_bonus);
}

Health::DamagePtr Player_Projectile_HoldForward::make_damage() {
    return shot_support::hit_record(get_damage(), this, scores, recovers_mana, immunityTime, damagePriority);
}

void Player_Projectile_HoldForward::touched(eng::Node3D* node, bool vanishes, const char* kind) {
    if (_vanished || !node || shot_support::is_finger(node)) return;
    // Ticks are whole milliseconds, so with the default of 0.001 seconds only contacts in the same
    // millisecond as the entry are ignored.
    if (double(eng::Time::ticks_msec() - _entered_msec) < cant_damage_in_initial_seconds * 1000.0) return;
    const eng::Weak<Player_Projectile_HoldForward> self(this);
    Health* health = Health::FindHealth(node);
    bool landed = false;
    if (health) {
        const Health::DamagePtr record = make_damage();
        if (debug_damage) {
            eng::print_line("[DAMAGE DEBUG] ", health->debug_try_damage(record));
            eng::print_line(get_name(), " entered ", kind, " ", node->get_name(), " to damage it!");
        }
        landed = health->damage(record);
    }
    if (!self || _vanished || !vanishes) return;
    // A target that has health but refuses the hit lets the shot fly on. A node without health,
    // such as plain scenery, still ends it, since no hit could have landed there.
    if (health && !landed) return;
    explode();
    vanish();
}

void Player_Projectile_HoldForward::vanish() {
    if (_vanished) return;
    _vanished = true;
    hide();
    ObjectPool::repool_or_free(this);
}

void Player_Projectile_HoldForward::explode() {
    shot_support::spawn_effect_beside(hitVFX, *this);
    if (reflected_projectile) spawn_reflected();
}

// Builds the z axis of the follow-up by mirroring the shot's own: (0.6, 0, 0.8) with a multiplier
// of 1 becomes (-0.6, 0, 0.8). The follow-up heads along the opposite of this axis, which is why
// enemies are measured against -bent.
void Player_Projectile_HoldForward::spawn_reflected() {
    eng::Vector3 bent = get_global_basis().z_axis();
    bent.x *= -reflected_bent_multiplier;
    bent.y = 0.0f;
    bent = bent.normalized();
    const eng::Vector3 here = get_global_position();
    if (reflected_bent_is_directed_to_enemy) {
        // The limit doubles as the best angle so far, so the enemy closest to the mirrored heading
        // wins, not the nearest one. With a limit of 40 degrees and enemies at 35 and 10, the
        // second is taken even if it is farther away; with none inside the cone the mirrored
        // heading stays.
        float best_angle = eng::deg_to_rad(reflected_bent_max_angle);
        eng::Vector3 best;
        for (eng::Node* member : shot_support::enemy_aim_points(*this)) {
            const auto* point = dynamic_cast<const eng::Node3D*>(member);
            if (!point) continue;
            const eng::Vector3 offset = point->get_global_position() - here;
            // Points within one unit are passed over, so an enemy right at the burst does not draw
            // the follow-up.
            if (offset.length() <= 1.0f) continue;
            const float angle = offset.angle_to(-bent);
            if (angle < best_angle) {
                best_angle = angle;
                best = offset;
            }
        }
        if (best != eng::Vector3::ZERO) bent = -best.normalized();
    }
    eng::Node3D* follow = InstantiateUtils::Instantiate(
        reflected_projectile, InstantiateUtils::get_topmost_instantiate_node(), true);
    // A shot pointing straight up or down has no level part to mirror; the follow-up then keeps
    // the transform it was created with.
    if (!follow || bent == eng::Vector3::ZERO) return;
    const eng::Vector3 scale = follow->get_scale();
    follow->set_global_transform(eng::Transform3D(eng::Basis::looking_at(-bent).scaled_local(scale), here));
}
