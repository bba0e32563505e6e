#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/scene/node_3d.h"
#include "game/systems/health/health.h"
#include "game/systems/utils/node_3d_shaker.h"

/// The building of a level challenge. Its four hit zones ("Health Leftmost", "Health Second", "Health
/// Third Big" and "Health Right", areas holding a health) report hits that add up as its damage: capped
/// at `damage_cap_before_challenge` until the level starts the challenge, then in full, until at
/// `amount_damage_to_destroy` it smokes, shakes, sinks into the ground and reports that it is gone. Its
/// model "pampulha_church" stands under its "Node3DShaker"; fingers squash it.
class Element_PampulhaChurch : public eng::Clones<Element_PampulhaChurch, eng::Node3D> {
public:
    /// The church scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/neutral/props/pampulha_church";
    /// Its hit zones.
    static constexpr const char* ZONES[] = {"Health Leftmost", "Health Second", "Health Third Big",
                                            "Health Right"};

    float amount_damage_to_destroy = 3.0f;               ///< damage at which it falls
    float damage_cap_before_challenge = 0.1f;            ///< most damage it takes before the challenge
    std::vector<eng::Weak<eng::CPUParticles3D>> smokes;  ///< emit while it falls

    eng::Signal<> damaged;    ///< a zone was hit
    eng::Signal<> destroyed;  ///< it started to fall
    eng::Signal<> grounded;   ///< it has sunk

    /// From now on hits count in full.
    void start_challenge() { _in_challenge = true; }
    /// From now on hits add nothing and it cannot be destroyed.
    void make_invincible() { _invincible = true; }
    float get_damaged_number() const { return _damage; }
    /// `amount_damage_to_destroy` less the damage taken; may go below 0.
    float get_remaining_hp() const { return amount_damage_to_destroy - _damage; }
    bool is_destroyed() const { return _destroyed; }
    bool is_grounded() const { return _grounded; }
    /// Raises the shake to `force` in a quarter of `duration` and lowers it to nothing in the rest,
    /// stopping a shake still running.
    std::shared_ptr<eng::Tween> shake_building(float force, double duration);
    /// Smokes, shakes and, after `delay`, sinks over `duration`; once, and never while invincible.
    void destroy_routine(double delay = 1.5, double duration = 2.0);
    /// Starts or stops the smokes.
    void set_smoke(bool on);
    /// A finger squashes the building.
    void pressed();
    /// The finger lets go: the building springs back.
    void released();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;

private:
    void on_zone_hit(const Health::DamagePtr& damage);
    eng::Coro<> sink(double delay, double duration);
    eng::Node3D* model() const;

    float _damage = 0.0f;
    bool _in_challenge = false;
    bool _destroyed = false;
    bool _grounded = false;
    bool _invincible = false;
    eng::Weak<Node3DShaker> _shaker;
    std::shared_ptr<eng::Tween> _shake_tween;
    std::shared_ptr<eng::Tween> _squash_tween;
};
