#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/math/easing.h"
#include "engine/math/vector3.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/player/weapons/walkable_shot.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/upgrade_info.h"

/// The straight shot of the hold weapons: an area flying at a fixed velocity in its own axes (plus one in
/// world axes), keeping its screen place as the camera advances. It may open with a tween (a move it
/// makes before flying, or a burst of extra velocity that fades), is ethereal for a moment after it
/// appears, and ends on a hit or a time-out with an effect and, for some weapons, a follow-up shot that
/// bounces off sideways. Pooled: every life is reset when it enters the scene.
class Player_Projectile_HoldForward : public eng::Clones<Player_Projectile_HoldForward, eng::Area3D>,
                                      public WalkableShot {
public:
    /// How the shot opens.
    enum class TweenType { None, Position, Velocity };

    // Projectile
    bool vanish_on_hit = true;                               ///< a body contact may end the shot
    bool vanish_on_hit_area = false;                         ///< an area contact may end the shot
    double time_out = 0.0;                                   ///< life in seconds (0: no limit)
    std::shared_ptr<eng::PackedScene> hitVFX;                ///< effect left on explosion
    std::shared_ptr<eng::PackedScene> reflected_projectile;  ///< follow-up shot spawned on explosion
    float reflected_bent_multiplier = 1.0f;                  ///< factor on the mirrored sideways part
    bool reflected_bent_is_directed_to_enemy = false;        ///< aim the follow-up by the enemies
    float reflected_bent_max_angle = 40.0f;                  ///< search cone for that enemy, degrees
    double cant_damage_in_initial_seconds = 0.001;           ///< ethereal time after entering the scene

    // Velocity
    eng::Vector3 projectileVelocityRelative{0, 0, 100};  ///< in the shot's own axes, units per second
    eng::Vector3 projectileVelocityAbsolute{0, 0, 100};  ///< in world axes
    eng::Vector3 camera_multiplier{1, 0, 1};             ///< share of the camera movement added

    // Tween
    TweenType tween_on_start = TweenType::None;
    eng::Vector3 projectileTweenDistance{0, 0, -5};  ///< offset (Position) or extra velocity (Velocity)
    double projectileTweenDuration = 1.0;            ///< seconds
    eng::Ease projectileTweenEase = eng::Ease::In;
    eng::Trans projectileTweenTrans = eng::Trans::Linear;
    bool explode_on_tween_end = false;  ///< explode and vanish when the start tween ends

    // Damage
    float amountDamage = 0.1f;
    float damage_per_bonus = 0.05f;
    std::shared_ptr<UpgradeInfo> bonus_resource;  ///< the upgrade whose level adds damage
    int damagePriority = 0;
    float immunityTime = 0.0f;
    bool recovers_mana = true;  ///< its hits refill the tap bar
    bool scores = true;
    bool debug_damage = false;  ///< log each damage attempt

    /// The fading factor of a Velocity start tween, 1 to 0, at each of its steps.
    eng::Signal<float> velocity_tween_change;

    // See WalkableShot::walk
    void walk(double delta) override;
    /// Back to the pool at the end of the frame, hidden until then; contacts and time-outs are ignored
    /// from here until the next life.
    void vanish();
    /// The effect and the follow-up shot.
    void explode();
    /// The amount of one hit with the upgrade bonus.
    float get_damage() const;
    /// The record of one hit.
    Health::DamagePtr make_damage();
    /// Whether the shot has ended this life.
    bool is_vanished() const { return _vanished; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void start_life();
    void start_tween();
    void touched(eng::Node3D* node, bool vanishes, const char* kind);
    void spawn_reflected();

    eng::Vector3 _extra_velocity;
    double _time_alive = 0.0;
    std::uint64_t _entered_msec = 0;
    bool _vanished = false;
    bool _readied = false;
    std::shared_ptr<eng::Tween> _tween;
};
