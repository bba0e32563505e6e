/*
 * Each frame with a finger down, picks the closest touch position, flattens it into the plane and
 * leaves the turning to LookAtCamera::turn_toward.
 */
#include "game/systems/utils/look_at_player.h"

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "game/elements/player/player.h"
#include "game/systems/utils/look_at_camera.h"

void LookAtPlayer::_ready() {
    if (enable_random_rotation) _random_angle = eng::randf_range(0.0f, eng::TAU);
}

void LookAtPlayer::_process(double) {
    const Player* player = Player::instance.get();
    if (disabled || !player || player->currentTouches.empty()) return;
    const eng::Vector3 here = get_global_position();
    eng::Vector3 target = Player::get_closest_position(here);
    // With the default plane an offset of (3, 2, 4) becomes (3, 0, 4); a zero normal keeps the
    // full offset.
    if (!plane.normal.is_zero_approx()) target = here + plane.project(target - here);
    LookAtCamera::turn_toward(*this, target, get_up_vector(), get_forward_rotation() + _random_angle);
}
