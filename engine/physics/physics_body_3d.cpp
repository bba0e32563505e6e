/*
 * Both calls run the space's motion test, which works out travel and contacts without moving the
 * body; move_and_collide then applies the travel, while test_move only reports. Outside the tree
 * there is no space to ask, so they log an error and report no collision.
 */
#include "engine/physics/physics_body_3d.h"

#include "engine/core/log.h"
#include "engine/physics/physics_space_3d.h"

namespace eng {

std::optional<KinematicCollision3D> PhysicsBody3D::move_and_collide(Vector3 motion, bool test_only,
                                                                    float safe_margin,
                                                                    bool recovery_as_collision,
                                                                    int max_collisions) {
    PhysicsSpace3D* space = get_space();
    if (!space) {
        push_error("[PHYSICS] A body outside the tree cannot move and collide.");
        return std::nullopt;
    }
    KinematicCollision3D result(Vector3(), Vector3(), {});
    const bool met = space->test_body_motion(*this, get_global_transform(), motion, safe_margin,
                                             recovery_as_collision, max_collisions, result);
    // Applied even when nothing was met, since travel holds the whole motion plus the push out of
    // overlaps. With no push, a head-on touch at fraction 0.5 of a motion of length 1 and margin
    // 0.001 gives 0.5 - 0.0009 = 0.4991.
    if (!test_only) global_translate(result.get_travel());
    if (!met) return std::nullopt;
    return result;
}

bool PhysicsBody3D::test_move(const Transform3D& from, Vector3 motion, KinematicCollision3D* collision,
                              float safe_margin, bool recovery_as_collision, int max_collisions) {
    PhysicsSpace3D* space = get_space();
    if (!space) {
        push_error("[PHYSICS] A body outside the tree cannot test a move.");
        return false;
    }
    KinematicCollision3D result(Vector3(), Vector3(), {});
    const bool met = space->test_body_motion(*this, from, motion, safe_margin, recovery_as_collision,
                                             max_collisions, result);
    // Without a hit the caller's object keeps its old contents, so read it only after a true
    // return.
    if (met && collision) *collision = result;
    return met;
}

}  // namespace eng
