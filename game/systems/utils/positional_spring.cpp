/*
 * Entering the tree only resets the flags; the first _process then draws whether the spring is
 * active and records the local pose as the goal. Later frames rebuild that goal from the parent's
 * present transform and move the stored world pose part of the way to it.
 */
#include "game/systems/utils/positional_spring.h"

#include "engine/core/random.h"

void PositionalSpring::_enter_tree() {
    _first_frame = true;
    _active = false;
}

void PositionalSpring::_ready() {
    _position_factor = eng::randf_range(late_position_down, late_position_up);
    _rotation_factor = eng::randf_range(late_rotation_down, late_rotation_up);
}

void PositionalSpring::start_following() {
    _first_frame = false;
    // With the default 0.6, about 40% of entries become active.
    _active = eng::randf() > random_chance_wont_work;
    _local_position = get_position();
    _local_rotation = get_rotation();
    _current_position = get_global_position();
    _current_rotation = get_global_rotation();
}

void PositionalSpring::_process(double) {
    if (_first_frame) start_following();
    if (!_active) return;
    const eng::Node3D* parent = get_parent_node_3d();
    const eng::Transform3D frame = parent ? parent->get_global_transform() : eng::Transform3D();
    // Uses the recorded local position, because the node's own changes while it lags.
    const eng::Vector3 target_position = frame.xform(_local_position);
    const eng::Vector3 target_rotation =
        (parent ? parent->get_global_rotation() : eng::Vector3()) + _local_rotation;
    if (target_position != _current_position) {
        // A share of what is left each frame, whatever the frame time: the lag is part of the look.
        _current_position = _current_position.lerp(target_position, _position_factor);
        set_global_position(_current_position);
    }
    if (target_rotation != _current_rotation) {
        _current_rotation = _current_rotation.lerp(target_rotation, _rotation_factor);
        set_global_rotation(_current_rotation);
        set_basis(get_basis().orthonormalized());
    }
}
