/*
 * Each physics tick moves the shot, then ages it, then checks its life, while contacts arrive
 * separately through the signals of the child area. One value, full_follow, drives both the speed
 * and the turning, and a tween raises it from 0 to 1 when a ramp is set. A hit and a time-out end
 * alike, the effect first and then vanish, and _vanished blocks further ticks and contacts until
 * the next entry into the scene clears it.
 */
#include "game/elements/player/projectiles/player_projectile_hold_follow.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/math/basis.h"
#include "game/elements/player/player.h"
#include "game/elements/player/projectiles/shot_support.h"
#include "game/systems/pooling/object_pool.h"

namespace {

// Below this squared length the aim point counts as none.
constexpr float NO_AIM = 0.001f;

}  // namespace

void Player_Projectile_HoldFollow::_ready() {
    for (eng::Node* child : get_children()) {
        if (child->get_name() != "WaveMovement") continue;
        _area = child->find_child_of_type<eng::Area3D>();
    }
    if (eng::Area3D* area = _area.get()) {
        area->body_entered.connect(this, [this](eng::Node3D* body) { touched(body, vanish_on_hit); });
        area->area_entered.connect(this, [this](eng::Area3D* other) { touched(other, vanish_on_area_hit); });
    }
}

void Player_Projectile_HoldFollow::_enter_tree() {
    Clones::_enter_tree();
    start_life();
}

void Player_Projectile_HoldFollow::start_life() {
    _vanished = false;
    _time_alive = 0.0;
    // With a time_out of 3 and a range of 1 the life falls between 2.5 and 3.5 seconds. A time_out
    // of 0 still means no limit, since the physics step tests time_out itself and not this sum.
    _actual_time_out = time_out + eng::randf_range(-0.5f, 0.5f) * time_out_range;
    if (_follow_ramp) _follow_ramp->kill();
    _follow_ramp.reset();
    const double ramp = time_until_full_follow * turning_speed_duration_multiplier;
    // Without a ramp full_follow keeps its configured value. With one it drops to 0 here, before
    // the tween's first step, so the first walk does not use the value the last life ended with.
    if (ramp <= 0.0) return;
    full_follow = 0.0f;
    _follow_ramp = create_tween();
    _follow_ramp->set_process_mode(eng::Tween::ProcessMode::Physics);
    _follow_ramp
        ->tween_method(eng::Callable<void(float)>::bind(this, [this](float v) { full_follow = v; }), 0.0f,
                       1.0f, ramp)
        .set_ease(ease_full_follow)
        .set_trans(trans_full_follow);
}

void Player_Projectile_HoldFollow::_physics_process(double delta) {
    if (_vanished) return;
    walk(delta);
    _time_alive += delta;
    if (time_out != 0.0 && _time_alive > _actual_time_out) {
        explode(time_outVFX);
        vanish();
    }
}

// Aiming starts from the contact area, which sways away from the shot's own position; the shot
// stands in when there is no such area.
const eng::Node3D* Player_Projectile_HoldFollow::aim_origin() const {
    const eng::Area3D* area = _area.get();
    return area ? static_cast<const eng::Node3D*>(area) : this;
}

eng::Vector3 Player_Projectile_HoldFollow::get_aim_point() const {
    std::vector<eng::Node*> targets;
    if (type == Target_Type::Player) {
        if (const Player* player = Player::instance.get()) {
            for (const Player::Touch& touch : player->currentTouches)
                if (PlayerToken* token = touch->instance.get()) targets.push_back(token);
        }
    } else {
        targets = shot_support::enemy_aim_points(*this);
    }
    return Game::get_target_from_vector(aim_origin(), targets, who);
}

void Player_Projectile_HoldFollow::walk(double delta) {
    const float speed =
        eng::lerp(linear_velocity_min, linear_velocity_max, full_follow) * linear_velocity_multiplier;
    const float turning = full_turning_speed * turning_speed_multiplier * full_follow;
    eng::Vector3 velocity = -get_global_basis().z_axis().normalized() * speed;
    const eng::Vector3 aim = get_aim_point();
    if (aim.length_squared() > NO_AIM) {
        // The pull is added and the sum brought back to the same speed, so homing changes the
        // heading only. At speed 5, turning 600 and 60 ticks a second the pull is 10 long, so a
        // target square to the side turns the shot by about 63 degrees in one tick. Dropping y
        // afterwards keeps the steering level.
        eng::Vector3 pull = (aim - aim_origin()->get_global_position()).normalized() * turning * float(delta);
        pull.y = 0.0f;
        velocity = (velocity + pull).normalized() * speed;
    }
    const eng::Vector3 step = velocity * float(delta) + shot_support::camera_step(camera_multiplier);
    if (velocity.length_squared() > 0.0f) {
        // The new basis would lose the scale, so it is read first and put back. Only the velocity
        // sets the heading; the camera's share moves the shot without turning it.
        const eng::Vector3 scale = get_scale();
        set_global_basis(eng::Basis::looking_at(velocity).scaled_local(scale));
    }
    global_translate(step);
}

float Player_Projectile_HoldFollow::get_damage() const {
    return shot_support::bonus_damage(amountDamage, bonus_resource, damage_per_bonus);
}

void Player_Projectile_HoldFollow::touched(eng::Node3D* node, bool vanishes) {
    if (_vanished || !node || shot_support::is_finger(node)) return;
    // Dealing damage can run code that ends or frees this shot, so the weak reference is checked
    // before any member is read again.
    const eng::Weak<Player_Projectile_HoldFollow> self(this);
    Health::Damage(node, shot_support::hit_record(get_damage(), this, scores, recovers_mana, immunityTime,
                                                  damagePriority));
    if (!self || _vanished || !vanishes) return;
    explode(hitVFX);
    vanish();
}

void Player_Projectile_HoldFollow::explode(const std::shared_ptr<eng::PackedScene>& vfx) {
    shot_support::spawn_effect_beside(vfx, *this);
}

void Player_Projectile_HoldFollow::vanish() {
    if (_vanished) return;
    _vanished = true;
    ObjectPool::repool_or_free(this);
}
