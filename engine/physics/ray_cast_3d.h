#pragma once

#include <cstdint>

#include "engine/core/run_state.h"
#include "engine/physics/cast_exceptions.h"
#include "engine/physics/query_filter.h"
#include "engine/scene/node_3d.h"

namespace eng {

class CollisionObject3D;

/// A ray from the node to `target_position` (in its own space) that finds the nearest object on it on every
/// physics step while enabled, or at once on `force_raycast_update`.
class RayCast3D : public Clones<RayCast3D, Node3D> {
public:
    RayCast3D() = default;
    /// Copies the settings; not the exceptions or the last result.
    RayCast3D(const RayCast3D& other) = default;

    bool is_enabled() const { return _enabled; }
    void set_enabled(bool enabled) { _enabled = enabled; }
    /// The ray's end in the node's space.
    Vector3 get_target_position() const { return _target; }
    void set_target_position(Vector3 target) { _target = target; }
    /// The layers the ray hits.
    std::uint32_t get_collision_mask() const { return _filter.mask; }
    void set_collision_mask(std::uint32_t mask) { _filter.mask = mask; }
    /// Whether a collision object parent is left out.
    bool get_exclude_parent() const { return _exclude_parent; }
    void set_exclude_parent(bool exclude) { _exclude_parent = exclude; }
    bool is_collide_with_areas_enabled() const { return _filter.areas; }
    void set_collide_with_areas(bool enabled) { _filter.areas = enabled; }
    bool is_collide_with_bodies_enabled() const { return _filter.bodies; }
    void set_collide_with_bodies(bool enabled) { _filter.bodies = enabled; }
    /// Whether a ray starting inside a shape hits it.
    bool is_hit_from_inside_enabled() const { return _from_inside; }
    void set_hit_from_inside(bool enabled) { _from_inside = enabled; }

    /// Objects the ray passes through.
    void add_exception(const CollisionObject3D* object) { _exceptions->add(object); }
    void remove_exception(const CollisionObject3D* object) { _exceptions->remove(object); }
    void clear_exceptions() { _exceptions->clear(); }

    /// Casts now (outside the tree: nothing is hit).
    void force_raycast_update();
    /// The result of the last cast.
    bool is_colliding() const { return _hit->colliding; }
    /// What it hit; null once that object is freed.
    CollisionObject3D* get_collider() const { return _hit->collider.get(); }
    Vector3 get_collision_point() const { return _hit->point; }
    Vector3 get_collision_normal() const { return _hit->normal; }

protected:
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    struct Hit {
        bool colliding = false;
        Weak<CollisionObject3D> collider;
        Vector3 point;
        Vector3 normal;
    };

    bool _enabled = true;
    Vector3 _target{0, -1, 0};
    // Its exclusions are gathered from the exceptions and the parent at each cast.
    QueryFilter _filter{.mask = 1};
    bool _exclude_parent = true;
    bool _from_inside = false;
    RunState<CastExceptions> _exceptions;
    RunState<Hit> _hit;
};

}  // namespace eng
