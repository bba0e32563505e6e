#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/math/easing.h"
#include "engine/math/vector3.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/player/weapons/walkable_shot.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/upgrade_info.h"

/// The homing shot of the yellow hold weapon: it flies at a linear speed and bends toward the nearest (or
/// the mean) finger or enemy, its contact area swaying on the wave of its "WaveMovement" child. Its follow
/// can ramp in from nothing, it may time out after a slightly random life, and every contact damages and,
/// by its settings, ends it. Pooled: every life is reset when it enters the scene.
class Player_Projectile_HoldFollow : public eng::Clones<Player_Projectile_HoldFollow, eng::Node3D>,
                                     public WalkableShot {
public:
    /// What the shot homes on.
    enum class Target_Type { Player, Enemy };

    // Projectile
    bool vanish_on_hit = true;                      ///< a body contact ends the shot
    bool vanish_on_area_hit = true;                 ///< an area contact ends the shot
    double time_out = 0.0;                          ///< life in seconds (0: no limit)
    double time_out_range = 0.0;                    ///< the life varies by up to half of this either way
    std::shared_ptr<eng::PackedScene> hitVFX;       ///< effect left on a hit
    std::shared_ptr<eng::PackedScene> time_outVFX;  ///< effect left on a time-out

    // Velocity and follow
    float linear_velocity_min = 5.0f;  ///< speed without follow, units per second
    float linear_velocity_max = 5.0f;  ///< speed at full follow
    eng::Vector3 camera_multiplier{0, 0, 1};
    float linear_velocity_multiplier = 1.0f;
    float full_turning_speed = 600.0f;  ///< pull toward the aim point at full follow
    float turning_speed_multiplier = 1.0f;
    Game::Target_Style who = Game::Target_Style::Nearest;
    Target_Type type = Target_Type::Player;
    double time_until_full_follow = 0.0;  ///< seconds for the follow to ramp in (0: full at once)
    double turning_speed_duration_multiplier = 1.0;
    eng::Ease ease_full_follow = eng::Ease::In;
    eng::Trans trans_full_follow = eng::Trans::Linear;

    // Damage
    float amountDamage = 0.1f;
    float damage_per_bonus = 0.0f;
    std::shared_ptr<UpgradeInfo> bonus_resource;  ///< the upgrade whose level adds damage
    int damagePriority = 0;
    float immunityTime = 0.0f;
    bool recovers_mana = true;  ///< its hits refill the tap bar
    bool scores = true;

    /// How much it follows, 0 to 1.
    float full_follow = 1.0f;

    // See WalkableShot::walk
    void walk(double delta) override;
    /// Back to the pool at the end of the frame; contacts and time-outs are ignored until the next life.
    void vanish();
    /// Leaves `vfx` beside the shot, turned at random about the vertical.
    void explode(const std::shared_ptr<eng::PackedScene>& vfx);
    /// The amount of one hit with the upgrade bonus.
    float get_damage() const;
    /// The point it homes on now; zero when there is none.
    eng::Vector3 get_aim_point() const;
    /// The life of this round, with its random share.
    double get_actual_time_out() const { return _actual_time_out; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void start_life();
    void touched(eng::Node3D* node, bool vanishes);
    const eng::Node3D* aim_origin() const;

    double _time_alive = 0.0;
    double _actual_time_out = 0.0;
    bool _vanished = false;
    eng::Weak<eng::Area3D> _area;
    std::shared_ptr<eng::Tween> _follow_ramp;
};
