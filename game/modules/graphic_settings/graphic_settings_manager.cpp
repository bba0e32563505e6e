#include "game/modules/graphic_settings/graphic_settings_manager.h"

eng::Weak<GraphicSettingsManager> GraphicSettingsManager::instance;

eng::Coro<> GraphicSettingsManager::await_initialize() {
    instance = this;
    co_return;
}

void GraphicSettingsManager::set_quality(Quality quality) {
    _quality = quality;
    any_settings_changed.emit();
}
