#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/math/easing.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/resource.h"
#include "game/systems/level/level.h"

/// How the camera rig travels to a node: over a fixed duration or at a speed, with a transition and an
/// ease per axis (X moves first, then Z). Stage measures carry one each.
class CameraMovementData : public eng::ResourceClones<CameraMovementData> {
public:
    /// What sets the duration of a move.
    enum VelocityStyle : int { SPEED, DURATION };

    /// Where the default movement data is registered.
    static constexpr std::string_view DEFAULT_DATA_PATH =
        "res://elements/levels/level_structure/camera_movement_data_by_duration";

    float camera_duration = 1.9f;                 ///< seconds of a move in `DURATION` style
    float camera_speed = 27.0f;                   ///< units per second of a move in `SPEED` style
    VelocityStyle camera_duration_style = SPEED;  ///< which of the two sets the duration
    eng::Ease ease_x = eng::Ease::InOut;          ///< ease of the X move
    eng::Trans trans_x = eng::Trans::Quad;        ///< transition of the X move
    float duration_multiplier_x = 1.0f;           ///< factor on the duration of the X move
    eng::Ease ease_z = eng::Ease::InOut;          ///< ease of the Z move
    eng::Trans trans_z = eng::Trans::Quad;        ///< transition of the Z move
    float duration_multiplier_z = 1.0f;           ///< factor on the duration of the Z move

    /// The default movement data, loaded on first use and kept for the run.
    static std::shared_ptr<CameraMovementData> DefaultData();

    /// In `SPEED` style the ground distance from the rig's point to `pos` over the speed (an error and
    /// `camera_duration` for a speed of 0 or less); in `DURATION` style `camera_duration`.
    float get_camera_duration(Level* lvl, const eng::Node3D& pos) const;
    /// The rig's position tween on X to the node's x, then on Z to its z, each over its share of `duration`.
    void camera_tween(Level* lvl, const eng::Node3D& to, float duration) const;
    /// `camera_tween` over `get_camera_duration`; answers that duration.
    float camera_tween_duration(Level* lvl, const eng::Node3D& to) const;
    /// Makes the node the stage position (when `set_pivot`), starts the move (over `fixed_duration` when it
    /// is above 0) and waits for `wait_multiplier` of its time (not at all for 0 or less).
    eng::Coro<> do_cmd_camera_tween(Level* lvl, eng::Node3D* to, float wait_multiplier = 0.0f,
                                    float fixed_duration = -1.0f, bool set_pivot = true);
    /// A command that runs `do_cmd_camera_tween` and finishes when it returns (or when `to` is gone).
    Level::CmdRef cmd_camera_tween(Level* lvl, eng::Node3D* to, float wait_multiplier = 0.0f,
                                   float fixed_duration = -1.0f, bool set_pivot = true);
};
