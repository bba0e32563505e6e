/*
 * Turns the movement settings into tweens on the level's camera rig. A duration is worked out
 * first, then the X and Z tweens are started with their own share of it. The plain methods return
 * as soon as the tweens are started, while the coroutine can also hold its caller for part of the
 * move. The command wraps that coroutine and looks the level up again when it runs.
 */
#include "game/systems/level/level_camera_movement_data.h"

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/stage/level_stage_controller.h"

std::shared_ptr<CameraMovementData> CameraMovementData::DefaultData() {
    // The static is filled on the first call, and later calls return the same object, so a field
    // changed through one pointer shows for every holder.
    static const std::shared_ptr<CameraMovementData> data = eng::load<CameraMovementData>(DEFAULT_DATA_PATH);
    return data;
}

float CameraMovementData::get_camera_duration(Level* lvl, const eng::Node3D& pos) const {
    if (camera_duration_style == DURATION) return camera_duration;
    if (camera_speed <= 0.0f) {
        eng::push_error(eng::str("[CAMERA MOVEMENT] A speed of ", camera_speed,
                                 " moves nowhere: the move takes its duration of ", camera_duration, " s"));
        return camera_duration;
    }
    const LevelCameraController* cam = lvl ? lvl->cam() : nullptr;
    eng::Vector3 from = cam ? cam->get_pos() : eng::Vector3();
    eng::Vector3 to = pos.get_global_position();
    // Height is dropped so that the rig's altitude does not lengthen the move: from (0, 10, 0) to
    // (27, 0, 36) counts as 45 units, about 1.67 s at speed 27.
    from.y = 0.0f;
    to.y = 0.0f;
    return from.distance_to(to) / camera_speed;
}

void CameraMovementData::camera_tween(Level* lvl, const eng::Node3D& to, float duration) const {
    LevelCameraController* cam = lvl ? lvl->cam() : nullptr;
    if (!cam) {
        eng::push_error("[CAMERA MOVEMENT] No camera rig to move");
        return;
    }
    const eng::Vector3 target = to.get_global_position();
    // The multipliers let the axes end apart: a duration of 2 with multipliers 1 and 0.5 gives X 2
    // s and Z 1 s.
    cam->tween_position(target.x, duration * duration_multiplier_x, LevelCameraController::X, trans_x,
                        ease_x);
    cam->tween_position(target.z, duration * duration_multiplier_z, LevelCameraController::Z, trans_z,
                        ease_z);
}

float CameraMovementData::camera_tween_duration(Level* lvl, const eng::Node3D& to) const {
    const float duration = get_camera_duration(lvl, to);
    camera_tween(lvl, to, duration);
    return duration;
}

eng::Coro<> CameraMovementData::do_cmd_camera_tween(Level* lvl, eng::Node3D* to, float wait_multiplier,
                                                    float fixed_duration, bool set_pivot) {
    if (set_pivot) {
        if (LevelStageController* stage = lvl ? lvl->stage() : nullptr)
            stage->set_pivot_offset_to_exactly_node(*to);
    }
    const float duration = fixed_duration > 0.0f ? fixed_duration : get_camera_duration(lvl, *to);
    camera_tween(lvl, *to, duration);
    if (wait_multiplier > 0.0f) {
        // The wait counts the duration before the axis multipliers; with 2 s and 0.5 the caller
        // resumes after 1 s while the tweens run on.
        co_await eng::seconds(duration * wait_multiplier);
    } else {
        eng::print_line("DIDNT NEED TO WAIT!");
    }
}

Level::CmdRef CameraMovementData::cmd_camera_tween(Level* lvl, eng::Node3D* to, float wait_multiplier,
                                                   float fixed_duration, bool set_pivot) {
    const eng::Weak<Level> level = lvl;
    return cmd_await_async_callable(eng::Callable<eng::Coro<>()>::bind(
                                        to,
                                        [this, level, to, wait_multiplier, fixed_duration, set_pivot] {
                                            return do_cmd_camera_tween(level.get(), to, wait_multiplier,
                                                                       fixed_duration, set_pivot);
                                        },
                                        "do_cmd_camera_tween"),
                                    this);
}
