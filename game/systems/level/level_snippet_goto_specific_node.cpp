/*
 * Moves the camera to a node, optionally waits for the tween, then runs the content. The move
 * happens when the command runs and leaves its outcome in a flag that the waiting step reads
 * afterwards.
 */
#include "game/systems/level/level_snippet_goto_specific_node.h"

#include <memory>

#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_snippet_measures.h"
#include "game/systems/stage/level_stage_controller.h"

bool Level_Snippet_Goto_Specific_Place::move(Level* level) {
    const eng::Node3D* target = where.get();
    LevelStageController* stage = level->stage();
    LevelCameraController* rig = level->cam();
    if (!target || !stage || !rig) return false;
    // The stage position has to change before stage_grid is read, since the tween goes to that
    // grid's origin.
    stage->set_pivot_offset_to_exactly_node(*target);
    const eng::Vector3 to = level->stage_grid(0.0f, 0.0f);
    // Both axes share one duration, so they end together even when one has farther to go.
    const double duration = snippet_measures::camera_duration(style, speed_or_time, rig->get_pos(),
                                                              target->get_global_position(), *this);
    rig->tween_position(to.x, duration, LevelCameraController::X, trans_x, ease_x);
    rig->tween_position(to.z, duration, LevelCameraController::Z, trans_z, ease_z);
    return true;
}

Level::CmdRef Level_Snippet_Goto_Specific_Place::cmd(Level* level) {
    // Shared by the two callables, which outlive this function; each run writes it again before it
    // is read.
    auto moved = std::make_shared<bool>(false);
    Level::CmdList steps{cmd_callable(eng::Callable<void()>::bind(
        this, [this, level, moved] { *moved = move(level); }, "go_to_place"))};
    // The wait is entered only after a move that started a tween; otherwise the sequence could
    // hang on a signal that this move never causes.
    if (LevelCameraController* rig = level->cam(); rig && waits_tween)
        steps.push_back(cmd_branch(eng::Callable<bool()>::bind(
                                       this, [moved] { return *moved; }, "moved"),
                                   cmd_wait_signal(rig->tweened, rig, "tweened")));
    steps.push_back(_cmd(level));
    return cmd_sequence(std::move(steps));
}
