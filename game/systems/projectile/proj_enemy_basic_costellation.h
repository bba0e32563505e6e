#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/run_state.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/packed_scene.h"

/// The member shot of a projectile constellation: it flies outward from the constellation's centre and
/// keeps its own size while the constellation under it grows. It vanishes `time_outside_screen` seconds
/// after it first left the screen, even if it came back, and when the damage node of its scene reports a
/// hit, leaving its effect beside it.
class ProjEnemyBasic_Costellation : public eng::Clones<ProjEnemyBasic_Costellation, eng::Area3D> {
public:
    float velocity = 0.0f;                  ///< outward speed, units per second
    float time_outside_screen = 2.0f;       ///< seconds after leaving the screen before it vanishes
    std::shared_ptr<eng::PackedScene> vfx;  ///< effect placed where a hit ends it

    /// The damage node hit something: explode and vanish.
    void on_damaged();
    /// Hands the shot back to the pool (once a frame).
    void vanish();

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
        std::int64_t left_screen_msec = 0;  // 0: has not left the screen in this life
        bool vanishing = false;
    };

    void keep_own_size();
    void on_screen_exited();

    eng::RunState<Life> _life;
};
