/*
 * Eases the yaw toward the target's bearing a share at a time, so the turn slows as it closes in.
 */
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_hand_aim.h"

#include <algorithm>
#include <cmath>

void Boss_Goleiro_HandAim::_process(double delta) {
    float wanted = 0.0f;
    if (const eng::Node3D* target = _target.get()) {
        const eng::Vector3 to = target->get_global_position() - get_global_position();
        // The hands face the player (+z); the target's side turns them.
        if (to.x != 0.0f || to.z != 0.0f) wanted = std::clamp(std::atan2(to.x, to.z), -max_turn, max_turn);
    }
    const float now = get_rotation().y;
    // The cap keeps a frame longer than 1 / turn_rate, 0.25 s by default, from overshooting.
    const float share = std::min(1.0f, float(delta) * turn_rate);
    set_rotation(eng::Vector3(0.0f, now + (wanted - now) * share, 0.0f));
}
