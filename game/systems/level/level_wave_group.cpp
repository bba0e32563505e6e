/*
 * Links a group to its wave at readiness, then hands the children to the level's objects
 * controller when that wave starts.
 */
#include "game/systems/level/level_wave_group.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_wave.h"
#include "game/systems/utils/log_utils.h"

void LevelWaveGroup::_ready() {
    // Ready before its wave, which then takes it out of the tree until the wave starts.
    LevelWave* outermost = nullptr;
    Level* level = nullptr;
    // Climbs until it meets a level, overwriting the wave at each match: inside wave A, itself
    // inside wave B, the group listens to B.
    for (eng::Node* above = get_parent(); above && !level; above = above->get_parent()) {
        if (auto* wave = dynamic_cast<LevelWave*>(above)) outermost = wave;
        level = dynamic_cast<Level*>(above);
    }
    if (!outermost || !level) return;
    _wave = outermost;
    _level = level;
    outermost->wave_started.connect(this, &LevelWaveGroup::on_wave_started);
}

void LevelWaveGroup::on_wave_started() {
    const LevelWave* wave = _wave.get();
    if (!wave) return;
    // The wave's group name is read at the start, so it may still be changed until then.
    put_elements_in_group(_level.get(), use_group_from_level_wave ? wave->default_group_name : group_name);
}

void LevelWaveGroup::put_elements_in_group(Level* level, const std::string& group) {
    LevelObjectsController* controller = level ? level->objs() : nullptr;
    if (!controller) {
        // Without a controller the children stay where they are, under this node.
        LogUtils::log_error(
            eng::str("[LevelWaveGroup] No objects controller for the group ", group, " of ", get_name()));
        return;
    }
    for (eng::Node* child : get_children()) {
        controller->add_to_group_node(child, group);
        eng::print_line("[LevelWaveGroup] reparented child ", child->get_name());
    }
}
