#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/transform3d.h"
#include "engine/physics/query_filter.h"

namespace eng {

class CollisionObject3D;
class KinematicCollision3D;
class Node;
class PhysicsBody3D;
class Shape3D;
class World3D;

/// The collision world of one 3-D world (Bullet's collision world, no dynamics). Collision objects join it
/// from the tree; queries and motion tests first bring it up to date with what moved.
class PhysicsSpace3D {
public:
    /// The space of `world` (made by the world on first use).
    explicit PhysicsSpace3D(World3D& world);
    ~PhysicsSpace3D();
    PhysicsSpace3D(const PhysicsSpace3D&) = delete;
    PhysicsSpace3D& operator=(const PhysicsSpace3D&) = delete;

    /// The space of the world `node` is in; null outside a tree.
    static PhysicsSpace3D* of(const Node& node);

    /// Brings Bullet up to date with the objects that moved, changed shape, or joined or left.
    void flush();
    /// One physics step: objects whose processing was disabled or enabled leave or join, then every
    /// monitoring area learns what it overlaps and emits what changed.
    void step();

    /// Number of objects taking part in collisions.
    int get_object_count() const;

    /// A ray from `from` to `to` in world space, and what it may hit.
    struct RayQuery {
        Vector3 from;
        Vector3 to;
        QueryFilter filter;
        /// Whether a ray starting inside a shape hits it there (with a zero normal).
        bool hit_from_inside = false;
    };
    /// Where a ray first meets an object.
    struct RayHit {
        CollisionObject3D* collider;
        Vector3 position;
        Vector3 normal;
    };
    /// A convex shape at `transform`, moved by `motion` when cast, and what it may meet.
    struct ShapeQuery {
        std::shared_ptr<Shape3D> shape;
        Transform3D transform;
        Vector3 motion;
        /// Contacts closer than this count as touching.
        float margin = 0.0f;
        int max_results = 32;
        QueryFilter filter;
    };
    /// An object a shape meets: the point on it, its normal there, and how far along the motion (0 to 1) the
    /// shape first touches it (0 when it starts inside).
    struct ShapeHit {
        CollisionObject3D* collider;
        Vector3 point;
        Vector3 normal;
        float fraction;
    };

    /// The nearest object on the ray.
    std::optional<RayHit> intersect_ray(const RayQuery& query);
    /// The objects the shape overlaps at its transform (motion unused), in the order they joined the world.
    std::vector<ShapeHit> intersect_shape(const ShapeQuery& query);
    /// The objects the shape meets along its motion, nearest first (ties in the order they joined the world).
    std::vector<ShapeHit> cast_shape(const ShapeQuery& query);

    /// The motion test behind PhysicsBody3D::move_and_collide and test_move: fills `result`, returns whether
    /// the body met anything; moves nothing.
    bool test_body_motion(PhysicsBody3D& body, const Transform3D& from, Vector3 motion, float margin,
                          bool recovery_as_collision, int max_collisions, KinematicCollision3D& result);

private:
    friend class CollisionObject3D;
    struct Impl;

    void add(CollisionObject3D& object);
    void remove(CollisionObject3D& object);
    void mark_dirty(CollisionObject3D& object);
    void refilter(CollisionObject3D& object);
    void join(CollisionObject3D& object);
    void leave(CollisionObject3D& object);
    void find_overlaps();

    std::unique_ptr<Impl> _impl;
};

}  // namespace eng
