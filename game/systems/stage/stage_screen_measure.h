#pragma once

#include <memory>
#include <string_view>

#include "engine/core/run_state.h"
#include "engine/coro/coro.h"
#include "engine/math/rect2.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/node_3d.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_movement_data.h"

/// An invisible marker for one screenful of stage, usually inside a stage piece so that it arrives with
/// it: a level makes a measure the stage position, moves the camera rig onto it and places the next wave
/// around it. Measures are members of the group "measure" and are addressed by their index in it (tree
/// order), which their label shows. In play the measure is hidden; its outline, the trapezoid of ground one
/// screen shows (the far edge wider, shifted half a unit back like the grid's cells), is drawn again in any
/// frame in which `rect` changed.
///
/// Its scene gives it the bars "Top", "Right", "Bottom" and "Left" and a 3-D label.
class StageMeasure : public eng::Clones<StageMeasure, eng::Node3D> {
public:
    /// Where the node's origin lies in the area.
    enum Pivot : int { Center, Top };

    /// The measure scene.
    static constexpr std::string_view SCENE_PATH = "res://systems/stage/stage_screen_measure";
    /// The group every measure is in.
    static constexpr std::string_view GROUP = "measure";

    StageMeasure() = default;
    /// Copies the settings, not the outline drawn.
    StageMeasure(const StageMeasure& other) = default;

    // Mounting the measure (as a tool)
    eng::Rect2 rect{0.0f, 0.0f, 9.5f, 25.0f};  ///< the area on the ground: width along X, depth along Z
    Pivot pivot = Center;                      ///< where the origin lies in the area
    float amount_top_bigger = 1.4f;            ///< how much wider the far edge is than the near one
    // Moving the camera (when used)
    std::shared_ptr<CameraMovementData> default_movement;  ///< how the camera travels here

    /// A command that makes this measure's position (at height 0) the stage position.
    Level::CmdRef cmd_set_pivot_to_this(Level* lvl);
    /// The camera-tween command of the movement data toward this measure.
    Level::CmdRef cmd_default_camera_tween(Level* lvl, float wait_multiplier = 0.0f,
                                           float fixed_duration = -1.0f, bool set_pivot = true);
    /// The same move, awaited directly.
    eng::Coro<> do_camera_tween(Level* lvl, float wait_multiplier = 0.0f, float fixed_duration = -1.0f,
                                bool set_pivot = true);
    /// The movement data, `DefaultData` (kept from then on) when none was set.
    const std::shared_ptr<CameraMovementData>& get_movement();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void redraw_outline();

    struct Run {
        eng::Rect2 old_rect;  // the rectangle drawn last
        eng::Weak<eng::Node3D> _top;
        eng::Weak<eng::Node3D> _right;
        eng::Weak<eng::Node3D> _bottom;
        eng::Weak<eng::Node3D> _left;
        eng::Weak<eng::Label3D> _label;
    };
    eng::RunState<Run> _run;
};
