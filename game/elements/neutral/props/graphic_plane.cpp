/*
 * Rolls the child "plane" by replacing only the z part of its rotation, so its other two angles
 * stay; without that child nothing turns.
 */
#include "game/elements/neutral/props/graphic_plane.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/math/math_funcs.h"

void Graphic_Plane::set_plane_rotation_degrees(float angle) {
    set_plane_rotation(eng::deg_to_rad(angle));
}

void Graphic_Plane::set_plane_rotation(float angle) {
    eng::print("[PLANE] setting rot " + eng::str(angle));
    auto* mesh = dynamic_cast<eng::Node3D*>(get_node_or_null("plane"));
    if (!mesh) return;
    eng::Vector3 rotation = mesh->get_rotation();
    rotation.z = angle;
    mesh->set_rotation(rotation);
}
