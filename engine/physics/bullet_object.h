#pragma once

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/math/transform3d.h"

namespace eng {

class CollisionObject3D;
class CollisionShape3D;

/// The Bullet side of a collision object: a collision object holding a compound of the owner's enabled
/// shapes. Bullet transforms are rigid, so the owner's scale is baked into the child shapes.
class BulletObject {
public:
    /// The Bullet object of `owner`, without shapes until the first `sync`.
    explicit BulletObject(CollisionObject3D& owner);
    ~BulletObject();
    BulletObject(const BulletObject&) = delete;
    BulletObject& operator=(const BulletObject&) = delete;

    /// The Bullet collision object; its user pointer is the owner.
    btCollisionObject* get() { return &_object; }
    /// Places the object at the owner's `global` transform and rebuilds the compound when shapes were added,
    /// removed or changed (`layout`), moved under the owner, or the owner's scale changed. True if rebuilt.
    bool sync(const Transform3D& global, bool layout);
    /// Whether any enabled shape is held.
    bool has_shapes() const { return !_children.empty(); }
    /// The held shapes (in the owner's child order) with their placement relative to the Bullet object.
    int get_child_count() const { return static_cast<int>(_children.size()); }
    const btCollisionShape* get_child_shape(int i) const { return _children[std::size_t(i)].shape.get(); }
    const btTransform& get_child_transform(int i) const { return _children[std::size_t(i)].placed; }
    /// The rigid part of an owner transform, as Bullet places the object there.
    static btTransform rigid(const Transform3D& global);

private:
    struct Child {
        CollisionShape3D* node;
        Transform3D local;
        btTransform placed;
        std::shared_ptr<btCollisionShape> shape;
    };

    bool layout_moved(const Basis& stretch) const;
    void rebuild(const Basis& stretch);

    CollisionObject3D& _owner;
    btCollisionObject _object;
    std::unique_ptr<btCompoundShape> _compound;
    std::vector<Child> _children;
    Basis _stretch;
    Basis _basis{Vector3(), Vector3(), Vector3()};
    btMatrix3x3 _rotation;
    Basis _stretch_now;
};

}  // namespace eng
