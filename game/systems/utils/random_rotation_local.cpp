/*
 * On entering the tree while visible, turns the node at random and lifts a chosen node to let it
 * ease down.
 */
#include "game/systems/utils/random_rotation_local.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/math/math_funcs.h"

void RandomRotationLocal::_enter_tree() {
    if (is_visible()) randomize_rotation_local();
}

void RandomRotationLocal::randomize_rotation_local() {
    // The turn adds to the present rotation.
    if (_y) rotate(eng::Vector3::UP, eng::deg_to_rad(eng::randf_range(_range_min, _range_max)));
    eng::Node3D* dropped = spawn_from_node.get();
    if (spawn_from_y == 0.0f || !dropped) return;
    // Read before lifting, as the tween must end here: rest 1 raised by 2 falls from 3 to 1.
    const float rest = dropped->get_position().y;
    eng::Vector3 raised = dropped->get_position();
    raised.y += spawn_from_y;
    dropped->set_position(raised);
    create_tween()
        ->tween_property(dropped, eng::prop::position_y, rest, spawn_from_y_duration)
        .set_trans(eng::Trans::Sine)
        .set_ease(eng::Ease::Out);
}
