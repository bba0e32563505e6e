/*
 * Hands the shared measure walk a callback that moves the camera to each measure, and an empty one
 * where a road would be laid. A measure with its own camera data runs its own tween; for the
 * others the duration is worked out here.
 */
#include "game/systems/level/level_snippet_sequence_use_measures.h"

#include <utility>

#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_snippet_measures.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/stage_screen_measure.h"

void Level_Snippet_Sequence_UseMeasures::go_to(Level* level, eng::Node3D& measure, int index) {
    if (auto* stage_measure = dynamic_cast<StageMeasure*>(&measure); stage_measure && use_measures_data) {
        eng::start(stage_measure->do_camera_tween(level));
        return;
    }
    LevelStageController* stage = level->stage();
    const LevelCameraController* rig = level->cam();
    if (!stage || !rig) return;
    // The pivot moves first, so the grid point read below for the duration is taken after the
    // move.
    stage->set_pivot_offset_to_exactly_node(measure);
    // Members past the end of the list add nothing: with a base of 1.0 and extras {0.5}, member 0
    // gets 1.5 and member 1 gets 1.0.
    const double extra =
        index < int(time_to_camera_to_go_extra.size()) ? time_to_camera_to_go_extra[std::size_t(index)] : 0.0;
    const double duration =
        snippet_measures::camera_duration(time_to_camera_to_go_type, time_to_camera_to_go + extra,
                                          rig->get_pos(), level->stage_grid(0.0f, 0.0f), *this);
    snippet_measures::move_to_measure(level, measure, duration);
}

Level::CmdRef Level_Snippet_Sequence_UseMeasures::cmd(Level* level) {
    return snippet_measures::cmd_measure_walk(
        level, *this, get_commands(level), time_to_wait_before_wave, {},
        [this, level](eng::Node3D& measure, int index) { go_to(level, measure, index); });
}
