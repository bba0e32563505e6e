#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class CameraShakeData;
namespace eng {
class SoundEmitter3D;
}  // namespace eng

/// A pooled explosion that fills a square on the ground ring by ring: on every entry into the tree it
/// flashes the screen, places the centre square and then, every `explosion_delay` seconds (a timer that
/// stops with the game), the 8L squares of ring L, sounding each time; one delay after the last ring it
/// hands itself back. The grid keeps to the world's axes whatever the matrix's yaw; only the squares' own
/// orientation follows it. A matrix detached while filling places no further ring.
class Enemy_SquareExplosionMatrix : public eng::Clones<Enemy_SquareExplosionMatrix, eng::Node3D> {
public:
    /// The 9 × 9 explosion of the road's robots.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/attacks/square_explosion/enemy_square_explosion_matrix";

    std::shared_ptr<eng::PackedScene> explosion_part;  ///< one square
    float explosion_size = 1.0f;                       ///< the grid step, world units
    int explosion_layers = 5;                          ///< the centre and the rings around it
    float explosion_delay = 0.1f;                      ///< seconds between rings
    std::shared_ptr<CameraShakeData> screen_shake;     ///< shake at the start, or none

    // SFX
    eng::Weak<eng::SoundEmitter3D> sfx_explosion;        ///< sounds with every ring and the centre
    eng::Weak<eng::SoundEmitter3D> sfx_explosion_start;  ///< sounds with the centre

    /// Whether it still has a parent.
    bool is_valid() const { return get_parent() != nullptr; }
    /// Places the squares of ring `layer` (0: the centre alone) around the matrix.
    void place_ring(int layer);

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override { ++_life; }

private:
    eng::Coro<> fill(int life);
    void place_part(eng::Vector3 offset);

    int _life = 0;
};
