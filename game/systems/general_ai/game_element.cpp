/*
 * Finds health and pool marker through weak handles, so one that has been freed is searched for
 * again, and builds the full name by walking up the parents.
 */
#include "game/systems/general_ai/game_element.h"

#include "game/systems/health/health.h"
#include "game/systems/pooling/poolable.h"

Health* GameElement::get_health() {
    if (!_health.get()) _health = Health::FindHealth(this, true, true);
    return _health.get();
}

Poolable* GameElement::get_poolable() {
    if (!_poolable.get()) _poolable = Poolable::FindPoolable(this);
    return _poolable.get();
}

std::string GameElement::get_full_name() const {
    std::string name = "'" + get_name();
    for (const eng::Node* up = get_parent(); up; up = up->get_parent()) name += ", of " + up->get_name();
    return name + "'";
}
