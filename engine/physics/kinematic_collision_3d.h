#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace eng {

class CollisionObject3D;

/// What a body met when it moved (or would have): how far it got, what was left of the motion, and the
/// contacts where it stopped, closest first.
class KinematicCollision3D {
public:
    /// One contact: the other object, the point on its surface, and its surface normal (pointing at the
    /// body).
    struct Contact {
        Weak<CollisionObject3D> collider;
        Vector3 position;
        Vector3 normal;
    };

    /// A result of `travel` and `remainder` with its contacts.
    KinematicCollision3D(Vector3 travel, Vector3 remainder, std::vector<Contact> contacts);

    /// The motion the body made (or would make), pushing out of overlaps included.
    Vector3 get_travel() const { return _travel; }
    /// The part of the motion it could not make.
    Vector3 get_remainder() const { return _remainder; }
    /// Number of contacts.
    int get_collision_count() const { return static_cast<int>(_contacts.size()); }
    /// The object of contact `index`; null once it has been freed or when there is no such contact.
    CollisionObject3D* get_collider(int index = 0) const;
    /// The point of contact `index` on the other object.
    Vector3 get_position(int index = 0) const;
    /// The surface normal of contact `index`.
    Vector3 get_normal(int index = 0) const;
    /// The angle in radians between the normal of contact `index` and `up`.
    float get_angle(int index = 0, Vector3 up = Vector3::UP) const;

private:
    const Contact* contact(int index) const;

    Vector3 _travel;
    Vector3 _remainder;
    std::vector<Contact> _contacts;
};

}  // namespace eng
