#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Area3D;
class CollisionObject3D;
class Node;
class SceneTree;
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
