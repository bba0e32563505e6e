#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/physics/collision_object_3d.h"

namespace eng {

/// A region that reports the bodies and areas overlapping it. A monitoring area sees a body on a layer of its
/// mask, and a monitorable area on a layer of its mask. Entries and exits are found on every physics step
/// after everything has moved and are emitted in the order the objects joined the world; exits are also
/// emitted at once when an overlapping object leaves the world (tree exit, freeing, disabling) or when
/// monitoring is turned off.
class Area3D : public Clones<Area3D, CollisionObject3D> {
public:
    Area3D() : Clones(true) {}
    /// Copies monitoring and monitorable; not the overlaps.
    Area3D(const Area3D& other) = default;

    /// Whether the area reports what overlaps it.
    bool is_monitoring() const { return _monitoring; }
    void set_monitoring(bool monitoring);
    /// Whether other areas can see this one.
    bool is_monitorable() const { return _monitorable; }
    void set_monitorable(bool monitorable);

    /// The bodies overlapping now, in the order they joined the world.
    std::vector<Node3D*> get_overlapping_bodies() const;
    /// The areas overlapping now, in the order they joined the world.
    std::vector<Area3D*> get_overlapping_areas() const;
    bool has_overlapping_bodies() const;
    bool has_overlapping_areas() const;
    /// Whether `node` overlaps the area now.
    bool overlaps_body(const Node* node) const;
    bool overlaps_area(const Node* node) const;

    /// Whether this area sees `other` when their shapes overlap.
    bool monitors(const CollisionObject3D& other) const;

    Signal<Node3D*> body_entered;
    Signal<Node3D*> body_exited;
    Signal<Area3D*> area_entered;
    Signal<Area3D*> area_exited;

private:
    friend class PhysicsSpace3D;

    struct Overlap {
        Weak<CollisionObject3D> object;
        std::uint64_t order;
        bool announced;
    };

    // The objects overlapping after a step, sorted by order; emits what changed.
    void apply_overlaps(const std::vector<CollisionObject3D*>& now);
    // `object` left the world: drops it, emitting its exit.
    void object_left(CollisionObject3D& object);
    // Drops every overlap, emitting the exits.
    void clear_overlaps();
    void emit_entered(CollisionObject3D& object);
    void emit_exited(CollisionObject3D& object);

    bool _monitoring = true;
    bool _monitorable = true;
    RunState<std::vector<Overlap>> _overlaps;
    // What the space found overlapping during the step, handed to apply_overlaps.
    RunState<std::vector<CollisionObject3D*>> _found;
};

}  // namespace eng
