#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"

class DamageArea;
class Graphic_Explosion_Grande;

/// One square of the square explosion, pooled: on every entry into the tree its damage area hurts for
/// 0.05 s (a timer that runs on while the game is paused) while its big burst plays; then it hands itself
/// back, unless it was detached meanwhile.
class Enemy_SquareExplosionPart : public eng::Clones<Enemy_SquareExplosionPart, eng::Node3D> {
public:
    /// The square the road's matrices place.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/attacks/square_explosion/enemy_square_explosion_part";
    /// Seconds a square hurts.
    static constexpr double DAMAGE_SECONDS = 0.05;

    /// Whether it still has a parent.
    bool is_valid() const { return get_parent() != nullptr; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> play(int life);
    eng::Coro<> close_damage_later(int life);

    eng::Weak<DamageArea> _area;
    eng::Weak<Graphic_Explosion_Grande> _graphic;
    int _life = 0;
};
