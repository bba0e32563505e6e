#include "game/systems/pooling/current_level_provider.h"

CurrentLevelProvider* CurrentLevelProvider::_current = nullptr;

CurrentLevelProvider::~CurrentLevelProvider() {
    if (_current == this) _current = nullptr;
}

CurrentLevelProvider* CurrentLevelProvider::get() {
    return _current;
}

void CurrentLevelProvider::set(CurrentLevelProvider* provider) {
    _current = provider;
}
