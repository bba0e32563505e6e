/*
 * Answers questions about the contacts of a finished motion, each lookup passing one bounds check
 * that turns a bad index into a logged error and a null or zero value.
 */
#include "engine/physics/kinematic_collision_3d.h"

#include "engine/core/log.h"
#include "engine/physics/collision_object_3d.h"

namespace eng {

KinematicCollision3D::KinematicCollision3D(Vector3 travel, Vector3 remainder, std::vector<Contact> contacts)
    : _travel(travel), _remainder(remainder), _contacts(std::move(contacts)) {}

// With two contacts, 0 and 1 pass; -1 and 2 give null, which callers must test before reading.
const KinematicCollision3D::Contact* KinematicCollision3D::contact(int index) const {
    if (index >= 0 && index < get_collision_count()) return &_contacts[std::size_t(index)];
    push_error(str("[PHYSICS] Collision ", index, " asked of a result with ", get_collision_count(),
                   " collisions."));
    return nullptr;
}

CollisionObject3D* KinematicCollision3D::get_collider(int index) const {
    const Contact* c = contact(index);
    // The weak reference also gives null once the collider is freed, so null alone does not prove
    // a bad index.
    return c ? c->collider.get() : nullptr;
}

Vector3 KinematicCollision3D::get_position(int index) const {
    const Contact* c = contact(index);
    return c ? c->position : Vector3();
}

Vector3 KinematicCollision3D::get_normal(int index) const {
    const Contact* c = contact(index);
    return c ? c->normal : Vector3();
}

float KinematicCollision3D::get_angle(int index, Vector3 up) const {
    return get_normal(index).angle_to(up);
}

}  // namespace eng
