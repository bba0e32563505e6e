#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node_3d.h"

namespace eng {

class CollisionObject3D;

/// A ray from the node to `target_position` (in its own space) that finds the nearest object on it on every
/// physics step while enabled, or at once on `force_raycast_update`.
class RayCast3D : public Clones<RayCast3D, Node3D> {
public:
    RayCast3D() = default;
    /// Copies the settings; not the exceptions or the last result.
    RayCast3D(const RayCast3D& other);

    bool is_enabled() const { return _enabled; }
    void set_enabled(bool enabled) { _enabled = enabled; }
    /// The ray's end in the node's space.
    Vector3 get_target_position() const { return _target; }
    void set_target_position(Vector3 target) { _target = target; }
    /// The layers the ray hits.
    std::uint32_t get_collision_mask() const { return _mask; }
    void set_collision_mask(std::uint32_t mask) { _mask = mask; }
    /// Whether a collision object parent is left out.
    bool get_exclude_parent() const { return _exclude_parent; }
    void set_exclude_parent(bool exclude) { _exclude_parent = exclude; }
    bool is_collide_with_areas_enabled() const { return _areas; }
    void set_collide_with_areas(bool enabled) { _areas = enabled; }
    bool is_collide_with_bodies_enabled() const { return _bodies; }
    void set_collide_with_bodies(bool enabled) { _bodies = enabled; }
    /// Whether a ray starting inside a shape hits it.
    bool is_hit_from_inside_enabled() const { return _from_inside; }
    void set_hit_from_inside(bool enabled) { _from_inside = enabled; }

    /// Objects the ray passes through.
    void add_exception(const CollisionObject3D* object);
    void remove_exception(const CollisionObject3D* object);
    void clear_exceptions() { _exceptions.clear(); }

    /// Casts now (outside the tree: nothing is hit).
    void force_raycast_update();
    /// The result of the last cast.
    bool is_colliding() const { return _colliding; }
    /// What it hit; null once that object is freed.
    CollisionObject3D* get_collider() const { return _collider.get(); }
    Vector3 get_collision_point() const { return _point; }
    Vector3 get_collision_normal() const { return _normal; }

protected:
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    bool _enabled = true;
    Vector3 _target{0, -1, 0};
    std::uint32_t _mask = 1;
    bool _exclude_parent = true;
    bool _areas = false;
    bool _bodies = true;
    bool _from_inside = false;
    std::vector<Weak<const CollisionObject3D>> _exceptions;

    bool _colliding = false;
    Weak<CollisionObject3D> _collider;
    Vector3 _point;
    Vector3 _normal;
};

}  // namespace eng
