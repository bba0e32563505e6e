#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/run_state.h"
#include "engine/scene/node_3d.h"

namespace eng {

class BulletObject;
class PhysicsSpace3D;

/// Base of areas and bodies: the collision layers it is on, the layers it looks for, and its membership of
/// the physics space of its world. It takes part in collisions while it is in the tree with at least one
/// enabled shape, unless its processing is disabled and its disable mode says remove (checked on every
/// physics step).
class CollisionObject3D : public Node3D {
public:
    /// What a disabled process mode does to the object.
    enum class DisableMode {
        Remove,      ///< it leaves the physics space until its processing is enabled again
        KeepActive,  ///< it stays
    };

    /// Copies the layers, the mask and the disable mode; a copy starts outside any space.
    CollisionObject3D(const CollisionObject3D& other);
    ~CollisionObject3D() override;

    /// The layers the object is on, one bit a layer (layer n is bit n - 1).
    std::uint32_t get_collision_layer() const { return _layer; }
    void set_collision_layer(std::uint32_t layer);
    /// The layers the object looks for.
    std::uint32_t get_collision_mask() const { return _mask; }
    void set_collision_mask(std::uint32_t mask);
    /// Layer `layer_number` (1 to 32) of the collision layer.
    bool get_collision_layer_value(int layer_number) const;
    void set_collision_layer_value(int layer_number, bool value);
    /// Layer `layer_number` (1 to 32) of the collision mask.
    bool get_collision_mask_value(int layer_number) const;
    void set_collision_mask_value(int layer_number, bool value);

    DisableMode get_disable_mode() const { return _disable_mode; }
    void set_disable_mode(DisableMode mode);

    /// The physics space of its world while it is in the tree; null outside.
    PhysicsSpace3D* get_space() const { return _link->space; }
    /// Whether the object takes part in collisions now.
    bool is_in_world() const { return _link->in_world; }
    /// Whether this is an area (otherwise a body).
    bool is_area() const { return _area; }

protected:
    /// A body, or an area with `area`.
    explicit CollisionObject3D(bool area);

    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node3D::_global_transform_changed
    void _global_transform_changed() override;

    /// Tells the space that what the object meets changed (layers, masks, monitoring).
    void filter_changed();

private:
    friend class Area3D;
    friend class CollisionShape3D;
    friend class PhysicsSpace3D;

    void mark_dirty(bool layout);
    bool removed_by_disable_mode() const;

    // The object's part in a space, which the space keeps up to date.
    struct SpaceLink {
        PhysicsSpace3D* space = nullptr;
        std::unique_ptr<BulletObject> bullet;
        // When it joined the world: areas report in this order.
        std::uint64_t order = 0;
        bool in_world = false;
        // Waiting in the space's list of objects to bring up to date.
        bool dirty = false;
        // Its shapes changed, not only its place.
        bool layout_dirty = true;
        // Out of the world by its disable mode.
        bool disabled = false;
    };

    std::uint32_t _layer = 1;
    std::uint32_t _mask = 1;
    DisableMode _disable_mode = DisableMode::Remove;
    bool _area = false;
    RunState<SpaceLink> _link;
};

}  // namespace eng
