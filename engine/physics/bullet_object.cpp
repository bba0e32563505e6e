#include "engine/physics/bullet_object.h"

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collision_object_3d.h"
#include "engine/physics/collision_shape_3d.h"

namespace eng {

namespace {
// The part of `global` that Bullet cannot hold: the scale (and any shear) left after its rotation.
Basis stretch_of(const Basis& global) {
    return global.orthonormalized().transposed() * global;
}
}  // namespace

BulletObject::BulletObject(CollisionObject3D& owner) : _owner(owner) {
    _object.setUserPointer(&owner);
    // Nothing here sleeps: every pair is tested on every step.
    _object.setActivationState(DISABLE_DEACTIVATION);
}

BulletObject::~BulletObject() = default;

btTransform BulletObject::rigid(const Transform3D& global) {
    return btTransform(to_bt(global.basis.orthonormalized()), to_bt(global.origin));
}

bool BulletObject::sync(const Transform3D& global, bool layout) {
    // Most moves only translate: the rotation and stretch of the last basis still hold.
    if (!(global.basis == _basis)) {
        _basis = global.basis;
        _rotation = to_bt(global.basis.orthonormalized());
        _stretch_now = stretch_of(global.basis);
    }
    _object.setWorldTransform(btTransform(_rotation, to_bt(global.origin)));
    if (!layout && !layout_moved(_stretch_now)) return false;
    rebuild(_stretch_now);
    return true;
}

bool BulletObject::layout_moved(const Basis& stretch) const {
    if (!stretch.is_equal_approx(_stretch)) return true;
    for (const Child& c : _children)
        if (!(c.node->get_transform() == c.local)) return true;
    return false;
}

void BulletObject::rebuild(const Basis& stretch) {
    _stretch = stretch;
    _children.clear();
    _compound = std::make_unique<btCompoundShape>();
    const int count = _owner.get_child_count(true);
    for (int i = 0; i < count; ++i) {
        auto* node = dynamic_cast<CollisionShape3D*>(_owner.get_child(i, true));
        if (!node || node->is_disabled() || !node->get_shape()) continue;
        const Transform3D local = node->get_transform();
        const Basis placed_basis = stretch * local.basis;
        const Basis rotation = placed_basis.orthonormalized();
        const Basis own_stretch = rotation.transposed() * placed_basis;
        const Vector3 scale(own_stretch.rows[0].x, own_stretch.rows[1].y, own_stretch.rows[2].z);
        std::shared_ptr<btCollisionShape> shape = node->get_bullet_shape(scale);
        if (!shape) continue;
        const btTransform placed(to_bt(rotation), to_bt(stretch.xform(local.origin)));
        _compound->addChildShape(placed, shape.get());
        _children.push_back(Child{node, local, placed, std::move(shape)});
    }
    // A lone shape at the object's origin needs no compound, which saves a level in every test.
    const bool lone = _children.size() == 1 && from_bt(_children[0].placed).is_equal_approx(Transform3D());
    _object.setCollisionShape(lone ? _children[0].shape.get() : _compound.get());
}

}  // namespace eng
