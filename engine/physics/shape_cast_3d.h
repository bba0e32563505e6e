#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/physics/cast_exceptions.h"
#include "engine/physics/query_filter.h"
#include "engine/scene/node_3d.h"

namespace eng {

class CollisionObject3D;
class Shape3D;

/// A convex shape swept from the node to `target_position` (in its own space) on every physics step while
/// enabled, or at once on `force_shapecast_update`. It reports every object it meets, nearest first (those it
/// starts inside first of all), up to `max_results`.
class ShapeCast3D : public Clones<ShapeCast3D, Node3D> {
public:
    ShapeCast3D() = default;
    /// Copies the settings and shares the shape; not the exceptions or the last result.
    ShapeCast3D(const ShapeCast3D& other) = default;

    bool is_enabled() const { return _enabled; }
    void set_enabled(bool enabled) { _enabled = enabled; }
    const std::shared_ptr<Shape3D>& get_shape() const { return _shape; }
    void set_shape(std::shared_ptr<Shape3D> shape) { _shape = std::move(shape); }
    /// The sweep's end in the node's space; zero tests the overlap where the node is.
    Vector3 get_target_position() const { return _target; }
    void set_target_position(Vector3 target) { _target = target; }
    /// Contacts closer than this count as touching.
    float get_margin() const { return _margin; }
    void set_margin(float margin) { _margin = margin; }
    int get_max_results() const { return _max_results; }
    void set_max_results(int max_results) { _max_results = max_results < 0 ? 0 : max_results; }
    /// The layers the shape meets.
    std::uint32_t get_collision_mask() const { return _filter.mask; }
    void set_collision_mask(std::uint32_t mask) { _filter.mask = mask; }
    /// Whether a collision object parent is left out.
    bool get_exclude_parent() const { return _exclude_parent; }
    void set_exclude_parent(bool exclude) { _exclude_parent = exclude; }
    bool is_collide_with_areas_enabled() const { return _filter.areas; }
    void set_collide_with_areas(bool enabled) { _filter.areas = enabled; }
    bool is_collide_with_bodies_enabled() const { return _filter.bodies; }
    void set_collide_with_bodies(bool enabled) { _filter.bodies = enabled; }

    /// Objects the shape passes through.
    void add_exception(const CollisionObject3D* object) { _exceptions->add(object); }
    void remove_exception(const CollisionObject3D* object) { _exceptions->remove(object); }
    void clear_exceptions() { _exceptions->clear(); }

    /// Casts now (outside the tree or without a shape: nothing is met).
    void force_shapecast_update();
    /// The results of the last cast.
    bool is_colliding() const { return !_hits->empty(); }
    int get_collision_count() const { return static_cast<int>(_hits->size()); }
    /// The object of result `index`; null once it is freed or when there is no such result.
    CollisionObject3D* get_collider(int index) const;
    Vector3 get_collision_point(int index) const;
    Vector3 get_collision_normal(int index) const;

protected:
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    struct Hit {
        Weak<CollisionObject3D> collider;
        Vector3 point;
        Vector3 normal;
    };

    const Hit* hit(int index) const;

    bool _enabled = true;
    std::shared_ptr<Shape3D> _shape;
    Vector3 _target{0, -1, 0};
    float _margin = 0.0f;
    int _max_results = 32;
    // Its exclusions are gathered from the exceptions and the parent at each cast.
    QueryFilter _filter{.mask = 1};
    bool _exclude_parent = true;
    RunState<CastExceptions> _exceptions;
    RunState<std::vector<Hit>> _hits;
};

}  // namespace eng
