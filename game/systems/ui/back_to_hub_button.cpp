/*
 * Starts the level manager's change to the hub level when the button is pressed; without a level
 * manager the press does nothing.
 */
#include "game/systems/ui/back_to_hub_button.h"

#include "engine/scene/resource_loader.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"

void BackToHubButton::_ready() {
    pressed.connect(this, &BackToHubButton::go_to_hub);
}

void BackToHubButton::go_to_hub() {
    if (LevelManager* manager = LevelManager::instance.get())
        eng::start(manager->change_level_by_info(eng::load<LevelInfo>(LVL_INFO_HUB)));
}
