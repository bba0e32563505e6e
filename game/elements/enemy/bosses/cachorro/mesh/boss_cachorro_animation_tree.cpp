/*
 * Eases the head and jaw each frame from where they are toward their rest position plus the offset
 * that the flags choose.
 */
#include "game/elements/enemy/bosses/cachorro/mesh/boss_cachorro_animation_tree.h"

#include <cmath>

namespace {

// Seconds for a pose to settle about two thirds of the way.
constexpr float BLEND_RATE = 8.0f;
constexpr float JAW_OPEN = 0.6f;
constexpr float JAW_EATING = 0.35f;
const eng::Vector3 HEAD_CHARGING(0.0f, -0.4f, 0.6f);
const eng::Vector3 HEAD_DEAD(0.0f, -1.2f, 0.3f);
const eng::Vector3 HEAD_REALLY_DEAD(0.0f, -2.6f, 0.0f);

}  // namespace

void BossCachorroAnimationTree::_ready() {
    if (const eng::Node3D* h = head.get()) _head_rest = h->get_position();
    if (const eng::Node3D* j = jaw.get()) _jaw_rest = j->get_position();
}

void BossCachorroAnimationTree::_process(double delta) {
    // At 60 frames a second this is about 0.125 of the remaining way; the exponential keeps the
    // pace alike at other frame rates.
    const float k = 1.0f - std::exp(-BLEND_RATE * float(delta));
    eng::Vector3 head_offset;
    float jaw_drop = 0.0f;
    if (really_dead) {
        head_offset = HEAD_REALLY_DEAD;
    } else if (dead) {
        head_offset = HEAD_DEAD;
        jaw_drop = JAW_EATING;
    } else {
        if (attack) head_offset = HEAD_CHARGING;
        if (suck) jaw_drop = JAW_OPEN;
        // Eating is tested after sucking, so with both flags set the jaw opens 0.35 and not 0.6.
        if (eat) jaw_drop = JAW_EATING;
    }
    if (eng::Node3D* h = head.get()) h->set_position(h->get_position().lerp(_head_rest + head_offset, k));
    if (eng::Node3D* j = jaw.get())
        j->set_position(j->get_position().lerp(_jaw_rest - eng::Vector3(0.0f, jaw_drop, 0.0f), k));
}
