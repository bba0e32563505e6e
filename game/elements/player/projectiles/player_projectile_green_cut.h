#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "game/systems/game/game.h"

class DamageArea;

/// The slash of the green hold weapon: a still cut that turns toward the enemies within reach (else cuts
/// straight ahead), opens along its length, damages what it covers through its "Damage Area" and fades
/// out through its mesh's "Cutoff", then goes back to the pool. Every entry plays it anew.
class Player_Projectile_GreenCut : public eng::Clones<Player_Projectile_GreenCut, eng::Node3D> {
public:
    /// Seconds of the opening.
    double duration_in = 0.05;
    /// Seconds of the fading, after most of the opening.
    double duration_out = 0.5;
    /// Enemies farther than this (world units) are not aimed at.
    float max_range = 10.0f;
    /// Whether it aims at the nearest enemy or the middle of them.
    Game::Target_Style where = Game::Target_Style::Nearest;

    /// The direction it cuts in, flat, before its random turn.
    eng::Vector3 choose_direction() const;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;

private:
    eng::Coro<> cut(int life);
    void set_cutoff(float cutoff);
    DamageArea* damage_area() const;
    eng::Node3D* scaler() const;

    int _life = 0;
    std::shared_ptr<eng::Tween> _tween;
};
