/*
 * Hands the level info to the current display once per start and finishes whether or not it could
 * be shown.
 */
#include "game/systems/level/commands/cmd_show_level_info.h"

#include <utility>

#include "engine/core/str.h"
#include "game/systems/level/level_hud.h"
#include "game/systems/level/level_info.h"

Level::CMD_Show_Level_Info::CMD_Show_Level_Info(std::shared_ptr<LevelInfo> info) : _info(std::move(info)) {}

std::string Level::CMD_Show_Level_Info::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Show_Level_Name (", _info ? _info->lvl_id : std::string(), ")");
}

bool Level::CMD_Show_Level_Info::_cmd_process(double /*delta*/) {
    if (_shown) return true;
    // Set before the display is looked up, so a missing one is not tried again until _prepare.
    _shown = true;
    LevelHud* hud = LevelHud::current.get();
    if (hud && _info) hud->show_level_info(_info);
    return true;
}
