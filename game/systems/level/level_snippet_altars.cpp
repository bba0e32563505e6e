/*
 * Builds one sequence from the exported items: a wait, the row of altars, then a wait on the row's
 * group. The row and the last wait must use the same group name, or the end would not depend on
 * these altars.
 */
#include "game/systems/level/level_snippet_altars.h"

#include "engine/scene/resource_loader.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"

Level::CmdRef Level_Snippet_Altars::_cmd(Level* level) {
    Level_Cmd_Utils::CarriedItems carried;
    for (const std::shared_ptr<eng::PackedScene>& item : items)
        carried.emplace_back(Level_Cmd_Utils::CarriedThing(item));
    auto altar = eng::load<eng::PackedScene>(Level_Cmd_Utils::ALTAR);
    Level::CmdRef row =
        direction == Direction::LEFT_TO_RIGHT
            ? Level_Cmd_Utils::cmd_multiple_altars_left_to_right(altar, std::move(carried), level, group)
            : Level_Cmd_Utils::cmd_multiple_altars_right_to_left(altar, std::move(carried), level, group);
    // The controller is looked up while building; without one the last step does nothing and the
    // sequence ends with the row.
    LevelObjectsController* objects = level->objs();
    Level::CmdRef wait_empty = objects ? objects->cmd_wait_group(group) : cmd_nop();
    return cmd_sequence({cmd_wait_seconds(wait_first), std::move(row), std::move(wait_empty)});
}
