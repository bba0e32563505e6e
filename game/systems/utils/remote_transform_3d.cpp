/*
 * Edits a copy of the followed transform, then writes it here; nothing happens while follow is
 * empty.
 */
#include "game/systems/utils/remote_transform_3d.h"

void CustomRemoteTransform3D::_ready() {
    follow = who.empty() ? nullptr : dynamic_cast<eng::Node3D*>(get_node_or_null(who));
}

void CustomRemoteTransform3D::_process(double) {
    eng::Node3D* followed = follow.get();
    if (!followed) return;
    eng::Transform3D t = global_get ? followed->get_global_transform() : followed->get_transform();
    if (!follow_position) t.origin = eng::Vector3();
    if (!follow_rotation) t.basis = eng::Basis();
    // Axes are brought back to length 1, which drops scale but keeps the rotation.
    if (!follow_scale) t.basis = t.basis.orthonormalized();
    if (global_set) {
        set_global_transform(t);
    } else {
        set_transform(t);
    }
}
