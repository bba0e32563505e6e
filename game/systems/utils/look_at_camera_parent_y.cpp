/*
 * Negated because the base class rolls about -Z; no parent gives zero.
 */
#include "game/systems/utils/look_at_camera_parent_y.h"

float LookAtCameraParentY::get_forward_rotation() const {
    const eng::Node3D* parent = get_parent_node_3d();
    return parent ? -parent->get_rotation().z : 0.0f;
}
