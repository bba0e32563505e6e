/*
 * Clamps both blend values before the base tree advances, so a punch of 1.1 plays as 1, and emits
 * a holding change ahead of that advance, once per change.
 */
#include "game/elements/enemy/bosses/hand/boss_hand_animation_tree.h"

#include <algorithm>

#include "engine/core/variant.h"

void BossHandAnimationTree::_ready() {
    punch = 0.0f;
    touching = false;
}

void BossHandAnimationTree::_advance(double delta) {
    set(IDLE_PUNCH_BLEND, eng::Variant(double(std::clamp(punch, 0.0f, 1.0f))));
    set(DOIS_DEDOS, eng::Variant(double(std::clamp(two_fingers, 0.0f, 1.0f))));
    const bool holding = is_holding();
    if (_was_holding != holding) {
        _was_holding = holding;
        hold_state_change.emit(holding);
    }
    AnimationTree::_advance(delta);
}
