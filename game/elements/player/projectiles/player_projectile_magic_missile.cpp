/*
 * One tween drives a progress value from 0 to 1, and each step works out the position afresh from
 * the launch point and the target's current place, so the arc bends along with a moving target.
 * The missile must be placed before set_target is called, because the launch point is read there.
 * Contacts and the end of the tween both lead to explode, which _dead lets through once per life.
 */
#include "game/elements/player/projectiles/player_projectile_magic_missile.h"

#include <algorithm>
#include <cmath>

#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "game/elements/player/projectiles/shot_support.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"

void Player_Projectile_MagicMissile::_ready() {
    body_entered.connect(this, [this](eng::Node3D* body) { touched(body, true); });
    area_entered.connect(this, [this](eng::Area3D* area) { touched(area, false); });
}

void Player_Projectile_MagicMissile::_enter_tree() {
    Clones::_enter_tree();
    _dead = false;
    show_visual(true);
}

void Player_Projectile_MagicMissile::show_visual(bool shown) {
    if (auto* visual = dynamic_cast<eng::Node3D*>(find_child("Visual", false))) visual->set_visible(shown);
}

void Player_Projectile_MagicMissile::set_target(eng::Node3D* target) {
    _target = target;
    _launch = get_global_position();
    _target_at_launch = target ? target->get_global_position() : _launch;
    if (_flight) _flight->kill();
    _flight = create_tween();
    _flight->set_process_mode(eng::Tween::ProcessMode::Physics);
    const auto step = eng::Callable<void(float)>::bind(this, [this](float u) { fly(u); });
    // With the defaults the first half of the way takes 0.4 seconds and the other half 1.6. The
    // second stage starts at the same ease_part, so the missile does not jump between them.
    _flight->tween_method(step, 0.0f, ease_part, duration * separation_duration_multiplier)
        .set_trans(trans_first)
        .set_ease(eng::Ease::Out);
    _flight->tween_method(step, ease_part, 1.0f, duration * (1.0 - separation_duration_multiplier))
        .set_trans(trans_second)
        .set_ease(eng::Ease::In);
    _flight->tween_callback(eng::Callable<void()>::bind(this, [this] { explode(); }));
}

void Player_Projectile_MagicMissile::fly(float u) {
    const eng::Node3D* target = _target.get();
    const eng::Vector3 to = target ? target->get_global_position() : _target_at_launch;
    eng::Vector3 facing = to - get_global_position();
    // Halving the height difference softens the tilt: a target 2 away and 2 below is faced as if
    // it were 1 below.
    facing.y *= 0.5f;
    if (facing.length_squared() > 0.0f)
        set_global_basis(eng::Basis::looking_at(-facing).scaled_local(get_scale()));
    const eng::Vector3 way = to - _launch;
    // The turn grows with the sideways distance up to a quarter circle at one unit. Its sign
    // follows way.x, so level flights to the left and to the right bow toward the same side along
    // z.
    const eng::Vector3 side =
        way.rotated(eng::Vector3::UP, std::clamp(way.x, -1.0f, 1.0f) * eng::PI * 0.5f).normalized();
    // At u 0.5 the defaults add 0.5 of lift and 1.25 of arc, both upward and along side. At u 1
    // the sine is zero but the lift remains, so the flight ends 0.5 above the target's origin.
    set_global_position(_launch + way * u + eng::Vector3::UP * std::min(8.0f * u, 1.0f) * height +
                        (side + eng::Vector3::UP) * std::sin(eng::PI * u) * parabola_height);
}

void Player_Projectile_MagicMissile::touched(eng::Node3D* node, bool always_bursts) {
    if (_dead || !node || shot_support::is_finger(node)) return;
    const eng::Weak<Player_Projectile_MagicMissile> self(this);
    const bool landed = Health::Damage(node, std::make_shared<Health::DamageData>(damage, this, true, true));
    // The damage call may already have freed the missile, hence the weak check first.
    if (self && (always_bursts || landed)) explode();
}

void Player_Projectile_MagicMissile::explode() {
    if (_dead) return;
    _dead = true;
    if (_flight) _flight->kill();
    if (hit_vfx) InstantiateUtils::InstantiateTransform3D(hit_vfx, get_global_transform());
    show_visual(false);
    ObjectPool::repool_or_free(this);
}
