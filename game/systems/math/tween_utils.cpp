/*
 * Computes points on a jump arc: a straight blend from origin to destination, plus the jump vector
 * scaled by a bell weight.
 */
#include "game/systems/math/tween_utils.h"

namespace {

// 0 at both ends, 1 at the middle.
float bell(float v) {
    // Maps v to [-1, 1]: v = 0.25 gives b = -0.5 and a weight of 0.75.
    const float b = 2.0f * (v - 0.5f);
    return 1.0f - b * b;
}

}  // namespace

eng::Vector3 TweenUtils::get_jump_point(eng::Vector3 origin, eng::Vector3 destination, eng::Vector3 jump,
                                        float v) {
    return destination * v + origin * (1.0f - v) + jump * bell(v);
}

eng::Vector2 TweenUtils::get_jump_point(eng::Vector2 origin, eng::Vector2 destination, eng::Vector2 jump,
                                        float v) {
    return destination * v + origin * (1.0f - v) + jump * bell(v);
}
