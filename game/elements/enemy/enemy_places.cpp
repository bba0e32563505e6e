/*
 * Resolves the parents and settings for what enemies spawn, from the current game, level and
 * instantiate node.
 */
#include "game/elements/enemy/enemy_places.h"

#include "game/systems/game/game.h"
#include "game/systems/pooling/current_level_provider.h"

namespace enemy_places {

eng::Node* gameplay_root() {
    return Game::instance.get();
}

eng::Node* current_level() {
    CurrentLevelProvider* provider = CurrentLevelProvider::current.get();
    return provider ? provider->get_current_level() : nullptr;
}

SpawnSettings in_level_or_beside(eng::Node3D* beside, eng::Vector3 offset) {
    // One test drives both settings, so a pooled spawn goes with a null parent and an unpooled one
    // with `beside`'s own parent.
    const bool in_level = InstantiateUtils::get_topmost_instantiate_node() != nullptr;
    return {.at = beside,
            .offset = offset,
            .parent = in_level ? nullptr : beside->get_parent(),
            .pooled = in_level};
}

}  // namespace enemy_places
