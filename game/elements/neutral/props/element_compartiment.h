#pragma once

#include <memory>

#include "engine/core/run_state.h"
#include "engine/coro/coro.h"
#include "engine/math/transform3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/qor3d.h"

/// Hides an item and releases it when the compartment goes (its prop broken or removed): the item grows
/// from a quarter of its size a quarter of the way from `origin` to `destination`, lands there at full
/// size and, when given, an effect goes off. A compartment that goes within its first second releases
/// nothing. Without an `item` it hides its first child that is neither `origin` nor `destination`, which
/// then lands where it stood in the scene (the `destination` node is moved there).
class Element_Compartiment : public eng::Clones<Element_Compartiment, QOR3D> {
public:
    eng::Weak<eng::Node3D> origin;                  ///< where a released item starts; none: here
    eng::Weak<eng::Node3D> destination;             ///< where it lands; none: here
    eng::Weak<eng::Node3D> item;                    ///< the hidden node; none: found among the children
    bool global_basis_identity = false;             ///< the item lands unrotated
    std::shared_ptr<eng::PackedScene> vfx_on_fall;  ///< spawned when the item has landed
    double default_duration = 0.35;                 ///< seconds of the release

    /// Moves `item` from the node `from` to the node `to` as a release does (see `give_item_transform`).
    static eng::Coro<> give_item(eng::Node3D* item, eng::Node3D* from, eng::Node3D* to,
                                 std::shared_ptr<eng::PackedScene> vfx, double duration = 0.35);
    /// Moves `item`, a node in the tree, from `from` to `to` in `duration` seconds, then spawns `vfx` where
    /// it landed; returns when it has landed. A compartment puts its item under the level's "elements"
    /// node first.
    static eng::Coro<> give_item_transform(eng::Node3D* item, eng::Transform3D from, eng::Transform3D to,
                                           std::shared_ptr<eng::PackedScene> vfx, double duration = 0.35);
    /// Sets the three nodes and hides `what_inside`.
    void setup(eng::Node3D* new_origin, eng::Node3D* new_destination, eng::Node3D* what_inside);

    /// Whether the item is hidden here now.
    bool is_holding() const { return *_held != nullptr; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void hide_item();

    // A copy hides nothing of the original's.
    eng::RunState<std::unique_ptr<eng::Node>> _held;
    float _guard = 1.0f;
    eng::Transform3D _origin_noted;
    eng::Transform3D _destination_noted;
};
