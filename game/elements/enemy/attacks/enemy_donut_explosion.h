#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/math/color.h"
#include "engine/scene/node_3d.h"

class DamageArea;
class Graphic_Little_Explosion;
namespace eng {
class MeshInstance3D;
class StandardMaterial3D;
}  // namespace eng

/// A pooled ring that hurts for a moment: on every entry into the tree it opens its damage area one physics
/// frame later for `duration` × `duration_collision_multiplier` seconds (a timer that runs on while the
/// game is paused), plays its little burst and hands itself back. Its mesh shows `onColor` while it plays.
/// The damage area's one shape may be repeated about the up axis to close the ring.
class Enemy_DonutExplosion : public eng::Clones<Enemy_DonutExplosion, eng::Node3D> {
public:
    /// The ring of the road's robots.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/attacks/donut_explosion/enemy_donut_explosion";

    eng::Color onColor;                           ///< the mesh while it plays
    eng::Color offColor;                          ///< the mesh at rest
    float duration = 0.5f;                        ///< seconds the damage window is measured from
    float duration_collision_multiplier = 0.25f;  ///< share of `duration` the area is open
    int rotated_copies_shape = 1;                 ///< the area's shape and its copies about the up axis

    /// Sets the colour value (0: `offColor`, 1: `onColor`).
    void set_color_value(float value);
    /// The colour value.
    float get_color_value() const { return _color_value; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    void add_shape_copies();
    void switch_area(bool on);
    eng::Coro<> play(int life);
    eng::Coro<> close_area_later(int life);

    eng::Weak<DamageArea> _area;
    eng::Weak<Graphic_Little_Explosion> _graphic;
    eng::Weak<eng::MeshInstance3D> _mesh;
    std::shared_ptr<eng::StandardMaterial3D> _material;
    float _color_value = 0.0f;
    int _life = 0;
};
