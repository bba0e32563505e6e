/*
 * Plays the strip when the level is a RoadStretch; for another level it logs an error and returns
 * a no-op command, so the caller still gets one.
 */
#include "game/elements/levels/level_structure/road_strip_snippet.h"

#include "engine/core/str.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/utils/log_utils.h"

Level::CmdRef RoadStripSnippet::_cmd(Level* level) {
    if (auto* stretch = dynamic_cast<RoadStretch*>(level)) return stretch->cmd_strip(group, waves);
    LogUtils::log_error(eng::str("[SNIPPET] ", get_name(), " plays only in a road stretch"));
    return cmd_nop();
}
