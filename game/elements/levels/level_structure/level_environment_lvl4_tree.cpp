/*
 * Turns the level's progress into a look for the parent environment. Named writes through set
 * change the flags and the phase, current_look picks the matching look, and the next _advance
 * applies it. Names it doesn't know go on to the base tree.
 */
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "game/systems/environment/level_environment.h"

// The latest stretch wins: with inside and mid_boss both raised, the mid-boss look shows. The
// clamp keeps the index valid even if the public field is written directly.
const LevelLook& Level4_AnimationTree::current_look() const {
    if (final_boss) return look_phases[std::clamp(boss_phase, 0, 3)];
    if (mid_boss) return look_mid_boss;
    if (inside) return look_inside;
    return look_outside;
}

void Level4_AnimationTree::set(std::string_view path, const eng::Variant& value) {
    if (path == INSIDE) {
        inside = inside || value.as_bool();
    } else if (path == MID_BOSS) {
        mid_boss = mid_boss || value.as_bool();
    } else if (path == FINAL_BOSS) {
        final_boss = final_boss || value.as_bool();
    } else if (path == BOSS_PHASE) {
        const std::int64_t phase = value.as_int();
        if (phase < 0 || phase > 3) {
            eng::push_error(
                eng::str("[ENVIRONMENT] No final boss phase ", phase, ": the phase stays ", boss_phase));
            return;
        }
        boss_phase = int(phase);
    } else {
        AnimationTree::set(path, value);
    }
}

eng::Variant Level4_AnimationTree::get(std::string_view path) const {
    if (path == INSIDE) return eng::Variant(inside);
    if (path == MID_BOSS) return eng::Variant(mid_boss);
    if (path == FINAL_BOSS) return eng::Variant(final_boss);
    if (path == BOSS_PHASE) return eng::Variant(boss_phase);
    return AnimationTree::get(path);
}

void Level4_AnimationTree::_advance(double delta) {
    const LevelLook& look = current_look();
    auto* environment = dynamic_cast<LevelEnvironment*>(get_parent());
    // Compares addresses, so a look is applied once per change; editing the colours of the current
    // look in place has no effect.
    if (environment && _applied != &look) {
        apply_level_look(*environment, look);
        _applied = &look;
    }
    AnimationTree::_advance(delta);
}
