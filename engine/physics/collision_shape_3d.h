#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/shape_3d.h"
#include "engine/scene/node_3d.h"

class btCollisionShape;

namespace eng {

class CollisionObject3D;

/// Gives its parent collision object a shape, placed by this node's transform. Only direct children of a
/// collision object count; shapes may be added, removed, swapped and disabled while the object is in the
/// world.
class CollisionShape3D : public Clones<CollisionShape3D, Node3D> {
public:
    CollisionShape3D() = default;
    /// A node with `shape`.
    explicit CollisionShape3D(std::shared_ptr<Shape3D> shape);
    /// Shares the shape resource and copies the disabled flag.
    CollisionShape3D(const CollisionShape3D& other);

    /// The geometry (may be shared with other nodes).
    const std::shared_ptr<Shape3D>& get_shape() const { return _shape; }
    void set_shape(std::shared_ptr<Shape3D> shape);
    /// A disabled shape takes no part in collisions.
    bool is_disabled() const { return _disabled; }
    void set_disabled(bool disabled);

    /// The Bullet shape of the geometry at `scale`, built once per geometry change and scale.
    std::shared_ptr<btCollisionShape> get_bullet_shape(Vector3 scale);

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node3D::_global_transform_changed
    void _global_transform_changed() override;

private:
    void watch_shape();
    void shape_changed();

    std::shared_ptr<Shape3D> _shape;
    bool _disabled = false;
    std::uint64_t _watch = 0;
    CollisionObject3D* _object = nullptr;
    std::shared_ptr<btCollisionShape> _bullet;
    Vector3 _bullet_scale;
};

}  // namespace eng
