#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/run_state.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/packed_scene.h"

/// The ordinary straight enemy shot, taken from the object pool and handed back to it. It flies along its
/// own axes, hits what its area meets, and vanishes on a hit, at its expiry or when it leaves the screen.
/// Its scene supplies the unique child "Graphic" (turned to face the flight), a screen notifier and
/// membership of "enemy_projectile"; the shot wires its area and the notifier itself.
///
/// The multipliers are reset whenever the shot leaves the tree and the expiry count whenever it enters
/// it, so a shot from the pool starts as its scene made it unless its new shooter says otherwise.
class ProjEnemyBasic : public eng::Clones<ProjEnemyBasic, eng::Area3D> {
public:
    eng::Vector3 relativeVelocity;                  ///< velocity in its own axes, units per second
    float amountDamage = 0.2f;                      ///< damage of a hit
    float time_to_expire = 0.0f;                    ///< seconds of life; 0 or less lives on
    bool accompany_screen = false;                  ///< also moves with the camera rig
    bool explode_on_hit = true;                     ///< ends on a hit
    std::shared_ptr<eng::PackedScene> vfx_explode;  ///< effect where it ends by exploding
    std::shared_ptr<eng::PackedScene> vfx_create;   ///< effect where it is created
    float target_height = 0.5f;                     ///< height it seeks
    float velocity_to_target_height = 0.0f;         ///< units per second toward that height; 0 seeks none

    float speedMultiplier = 1.0f;              ///< written by shooters right after creating it
    float speedMultiplierAcceleration = 0.0f;  ///< added to the multiplier every second

    void set_velocity_multiplier(float mult) { speedMultiplier = mult; }
    void set_velocity_multiplier_acceleration(float accel) { speedMultiplierAcceleration = accel; }
    /// Moves the shot as if it had flown since `usec_mark` on the real-time clock (a mark in the future
    /// moves it back).
    void accelerate_to_been_born_in(std::uint64_t usec_mark);
    /// One motion step of `delta` seconds.
    void walk(double delta);
    /// One hit on `node`'s health; whether it was taken.
    bool attack(eng::Node* node);
    /// Places the explosion effect beside the shot.
    void explode();
    /// Hands the shot back to the pool (once, however often it is asked in a frame).
    void vanish();

    /// A body met the shot: hit it and, when it ends on hits, end whatever the hit did.
    void on_body_entered(eng::Node3D* body);
    /// An area met the shot: only a taken hit ends it.
    void on_area_entered(eng::Area3D* area);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
    // See Node::_process
    void _process(double delta) override;

private:
    struct Life {
        double expiry = 0.0;
        bool vanishing = false;
        std::uint64_t count = 0;  // raised on every exit, so a start-up of an earlier life stops
    };

    eng::Coro<> start_life(std::uint64_t life);

    eng::RunState<Life> _life;
};
