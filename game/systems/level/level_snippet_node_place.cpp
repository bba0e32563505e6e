/*
 * Makes a node the stage position, then tweens the camera there with a separate duration and
 * easing for each axis. Both tweens are started one after the other without waiting, so they
 * overlap, and the wait mode decides how long the content is held back.
 */
#include "game/systems/level/level_snippet_node_place.h"

#include <algorithm>

#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/stage/level_stage_controller.h"

// With 1 second for x and 2.5 for z, Minimum gives 1 and All gives 2.5. Under Minimum the content
// starts while the slower axis is still moving.
double Level_Snippet_Node_Place::get_wait_seconds() const {
    switch (wait) {
        case WaitMode::Minimum:
            return std::min(x_duration, z_duration);
        case WaitMode::All:
            return std::max(x_duration, z_duration);
        case WaitMode::X:
            return x_duration;
        case WaitMode::Z:
            return z_duration;
        case WaitMode::None:
            break;
    }
    return 0.0;
}

Level::CmdRef Level_Snippet_Node_Place::cmd(Level* level) {
    auto set_pivot = [this, level] {
        LevelStageController* stage = level->stage();
        // When the node is gone the stage position stays as it was, and the camera still tweens to
        // that position.
        if (const eng::Node3D* target = place.get(); target && stage)
            stage->set_pivot_offset_to_exactly_node(*target);
    };
    // The target is the stage position itself, read when each move starts.
    auto tween_axis = [level](LevelCameraController::MovementAxis axis, double duration, eng::Trans trans,
                              eng::Ease ease) {
        LevelCameraController* rig = level->cam();
        const LevelStageController* stage = level->stage();
        if (!rig || !stage) return;
        const eng::Vector3 to = stage->get_pos();
        rig->tween_position(axis == LevelCameraController::X ? to.x : to.z, duration, axis, trans, ease);
    };
    // The pivot step has to come first, because the tween steps read the stage position it sets.
    Level::CmdList steps{
        cmd_callable(eng::Callable<void()>::bind(this, set_pivot, "set_pivot")),
        cmd_callable(eng::Callable<void()>::bind(
            this, [this, tween_axis] { tween_axis(LevelCameraController::X, x_duration, x_trans, x_ease); },
            "tween_x")),
        cmd_callable(eng::Callable<void()>::bind(
            this, [this, tween_axis] { tween_axis(LevelCameraController::Z, z_duration, z_trans, z_ease); },
            "tween_z")),
    };
    // The wait is worked out now, while the tweens read their durations when they run; a duration
    // changed after building alters the move but not the wait.
    if (wait != WaitMode::None) steps.push_back(cmd_wait_seconds(get_wait_seconds()));
    steps.push_back(_cmd(level));
    return cmd_sequence(std::move(steps));
}
