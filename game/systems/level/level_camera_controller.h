#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/property_tweener.h"
#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/easing.h"
#include "engine/math/plane.h"
#include "engine/math/rect2.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/node_3d.h"
#include "game/systems/level/level.h"

class LevelStageController;

/// The level's camera rig: a 3-D node that carries the level camera over the ground plane along world X and
/// Z, each axis at a constant speed or by a tween (at most one tween per axis, moving either the axis'
/// coordinate or its speed). Level and boss scripts add offsets on top (dynamic positioners), and the
/// fingers' drag nudges the view a little. It records how far its measured point moved in the last frame
/// and the last physics step, which shots, tokens and effects read to travel with the screen, and maps
/// world points to screen points.
///
/// Every frame, in this order: the speed step, "Dynamic Position" placed at the sum of the offsets, the
/// frame record of the measured point (and the global variable "traffic", true exactly when it moved), the
/// nudge. The physics record is taken in the physics step. Tweens advance after the frame's processing.
///
/// Its scene gives it a camera (published as `main_camera`), a uniquely named "Dynamic Position", the point
/// both movement records measure, with its child "Manual Control" (moved by the nudge) and the marker
/// "CenterOfScreen/AimReference". It must sit under a parent at the world origin, unrotated and unscaled.
/// It needs the accessibility service's high-contrast controller when it becomes ready and a player from
/// its first frame; without them it warns and goes on with no environment of its own or no nudge.
class LevelCameraController : public eng::Clones<LevelCameraController, eng::Node3D> {
public:
    /// The two axes the rig moves along; any other value reads as `Z`.
    enum MovementAxis : int { X, Z };

    /// An offset added to the rig's point every frame by a script, until its getter's owner is gone.
    struct DynamicPositioner {
        eng::Callable<eng::Vector3(double)> position;  ///< the offset for a frame's delta
        eng::Vector3 _cache;                           ///< the offset returned last
        std::shared_ptr<eng::Tween> _tween;            ///< the fade to zero once the getter is gone
    };

    /// The environment the camera takes in high contrast, shared by every rig and changed in place.
    static constexpr std::string_view ENVIRONMENT_HIGH_CONTRAST =
        "res://elements/environments/environment_high_contrast";

    /// The rig that became ready last; it stays set after that rig leaves.
    static eng::Weak<LevelCameraController> instance;
    /// The camera of that rig.
    static eng::Weak<eng::Camera3D> main_camera;
    /// The ground: normal +Y through the origin.
    static const eng::Plane plane0;

    // Finger nudge
    float manual_control_length = 0.25f;                          ///< largest length of the nudge target
    float manual_control_length_multiplier = 1.0f;                ///< nudge to "Manual Control" position
    float manual_control_velocity_relative_on = 2.0f;             ///< approach per unit of distance, touching
    float manual_control_velocity_relative_off = 1.0f;            ///< the same with no finger down
    float manual_control_velocity_absolute_on = 0.25f;            ///< constant approach, units/s, touching
    float manual_control_velocity_absolute_off = 0.25f;           ///< the same with no finger down
    eng::Vector3 manual_control_in_multiplier{1.0f, 1.0f, 1.0f};  ///< per axis, on drag and on the target

    float _speed_x = 0.0f;  ///< constant speed along X, units per second
    float _speed_z = 0.0f;  ///< constant speed along Z, units per second; negative moves into the level

    eng::Vector3 fingers_movement;              ///< accumulated finger drag, length at most 1
    eng::Vector3 manual_position_unmultiplied;  ///< the nudge before its length multiplier
    eng::Weak<eng::Node3D> aim_reference;       ///< "Dynamic Position/CenterOfScreen/AimReference"

    /// A tween of an axis ended (position or speed); `tweened` follows.
    eng::Signal<> tweened_x;
    /// A tween of an axis ended (position or speed); `tweened` follows.
    eng::Signal<> tweened_z;
    /// Any axis tween ended.
    eng::Signal<> tweened;

    // ---------------------------------------------------------------- queries

    /// The rig's global position minus the camera offset: the point scripts place things around.
    eng::Vector3 get_pos() const;
    /// The global position of "Dynamic Position" (the rig's own without one): the measured point.
    eng::Vector3 get_pos_with_dynamic() const;
    /// X or Z of `get_pos()`.
    float get_axis(MovementAxis axis) const;
    float get_x() const { return get_axis(X); }
    float get_z() const { return get_axis(Z); }
    /// The constant speed of an axis.
    float get_axis_speed(MovementAxis axis) const;
    /// `get_pos()` plus the stage's grid distance of cell (x, z): a cell counted from the camera.
    eng::Vector3 get_stage_grid_pos(const LevelStageController& stage, float x, float z) const;
    /// The current nudge, with its length multiplier.
    eng::Vector3 get_manual_position() const {
        return manual_position_unmultiplied * manual_control_length_multiplier;
    }
    /// The sum of every dynamic positioner's offset for this frame (asks every getter).
    eng::Vector3 get_dynamic_position(double delta);
    /// The positioners, in order.
    const std::vector<std::shared_ptr<DynamicPositioner>>& get_dynamic_positioners() const {
        return _run->_dynamic_getters;
    }
    /// Whether the measured point moved in the last frame.
    bool is_moving() const { return _run->_is_moving; }
    /// How far the measured point moved in the last frame.
    eng::Vector3 last_frame_movement() const { return _run->_last_movement; }
    /// How far the measured point moved in the last physics step.
    eng::Vector3 last_physics_step_movement() const { return _run->_last_movement_physics; }
    /// The camera's projection of a world point into its own viewport.
    eng::Vector2 world_to_viewport_position(eng::Vector3 world_pos) const;
    /// The same carried to the outer screen when the camera's viewport is a sub-viewport shown by a
    /// sub-viewport container; the viewport point itself otherwise (also for a sub-viewport of no size).
    eng::Vector2 world_to_screen_position(eng::Vector3 world_pos) const;
    /// Where the camera ray through a viewport point meets the ground; where the camera stands, at height
    /// 0, with a warning when the ray misses it.
    eng::Vector3 cast_point_to_zero_height(eng::Vector2 screen_point) const;
    /// The ground under the top-left corner of the visible rectangle.
    eng::Vector3 get_screen_ground_min() const;
    /// The ground under the bottom-right corner of the visible rectangle.
    eng::Vector3 get_screen_ground_max() const;
    /// The ground the screen shows, as (x, z) of its near-left corner and its extent; printed.
    eng::Rect2 get_screen_ground_rect() const;

    // ---------------------------------------------------------------- movement

    /// Sets the offset between the rig's position and its reference point.
    void set_offset(eng::Vector3 offset) { _camera_offset = offset; }
    /// The offset between the rig's position and its reference point.
    eng::Vector3 get_offset() const { return _camera_offset; }
    /// Zeroes the axis' speed and tweens its coordinate so that `get_axis` ends on `target_position`.
    eng::PropertyTweener<eng::Node3D, float>& tween_position(float target_position, double duration,
                                                             MovementAxis axis = Z,
                                                             eng::Trans transition_type = eng::Trans::Sine,
                                                             eng::Ease ease_type = eng::Ease::InOut);
    /// `tween_position` on X to the target's x, then on Z to its z.
    void tween_position_vector(eng::Vector3 target_position, double duration,
                               eng::Trans transition_type = eng::Trans::Sine,
                               eng::Ease ease_type = eng::Ease::InOut);
    /// Tweens the axis' speed to `target_speed` (ending a position tween of that axis).
    eng::PropertyTweener<LevelCameraController, float>& tween_speed(
        float target_speed, double duration, MovementAxis axis = Z,
        eng::Trans transition_type = eng::Trans::Sine, eng::Ease ease_type = eng::Ease::InOut);
    /// Stops the axis tween, if any.
    void kill_camera_tween(MovementAxis axis);
    /// Zeroes the axis speed.
    void kill_camera_speed(MovementAxis axis);
    /// Both of the above.
    void stop_camera_movement(MovementAxis axis);
    /// Both of the above on both axes.
    void stop_all_camera_movement();
    /// Stops the axis' old tween and records a new one, bound to the rig, as the axis tween.
    std::shared_ptr<eng::Tween> create_tween_for_camera_axis(MovementAxis axis);
    /// The axis tween, or null.
    const std::shared_ptr<eng::Tween>& get_camera_tween(MovementAxis axis) const;
    /// Stops both axes and puts the reference point at `position`.
    void set_instant_position(eng::Vector3 position);
    /// Adds an offset getter (called with the frame's delta).
    void add_dynamic_positioner(eng::Callable<eng::Vector3(double)> getter);
    /// Removes the first positioner whose getter equals `getter`.
    void remove_dynamic_positioner(const eng::Callable<eng::Vector3(double)>& getter);
    /// Gives the camera the high-contrast environment while the accessibility service has high contrast
    /// on (fog density 1 − v², v the background visibility clamped to 0..1), none of its own otherwise.
    void update_high_contrast();

    // ---------------------------------------------------------------- commands

    /// Calls `tween_position` and finishes at once.
    Level::CmdRef cmd_position(float target, double duration, MovementAxis axis = Z,
                               eng::Trans transition = eng::Trans::Sine, eng::Ease ease = eng::Ease::InOut);
    /// `cmd_position`, then a wait of `duration`.
    Level::CmdRef cmd_position_wait(float target, double duration, MovementAxis axis = Z,
                                    eng::Trans transition = eng::Trans::Sine,
                                    eng::Ease ease = eng::Ease::InOut);
    /// `cmd_position` on X and on Z side by side; finishes at once.
    Level::CmdRef cmd_position_vector(eng::Vector3 target, double duration,
                                      eng::Trans transition = eng::Trans::Sine,
                                      eng::Ease ease = eng::Ease::InOut);
    /// `cmd_position_vector`, then a wait of `duration`.
    Level::CmdRef cmd_position_vector_wait(eng::Vector3 target, double duration,
                                           eng::Trans transition = eng::Trans::Sine,
                                           eng::Ease ease = eng::Ease::InOut);
    /// X over `duration_first` (waited for), then Z over `duration_second` (waited for when asked).
    Level::CmdRef cmd_position_vector_x_then_z(eng::Vector3 target, double duration_first,
                                               double duration_second, bool wait_second_too,
                                               eng::Trans transition = eng::Trans::Sine,
                                               eng::Ease ease = eng::Ease::InOut);
    /// Calls `tween_speed` and finishes at once.
    Level::CmdRef cmd_speed(float target_speed, double duration, MovementAxis axis = Z,
                            eng::Trans transition = eng::Trans::Sine, eng::Ease ease = eng::Ease::InOut);
    /// `cmd_speed`, then a wait of `duration`.
    Level::CmdRef cmd_speed_wait(float target_speed, double duration, MovementAxis axis = Z,
                                 eng::Trans transition = eng::Trans::Sine, eng::Ease ease = eng::Ease::InOut);
    /// Waits until the axis stands on `target` or has passed it in the direction of its speed.
    Level::CmdRef cmd_wait_until_position(float target, MovementAxis axis = Z);
    /// Ramps the speed up over `begin_duration`, runs `before_stop_cmd`, ramps it to 0 over `end_duration`.
    Level::CmdRef cmd_speed_move(float speed, Level::CmdRef before_stop_cmd, MovementAxis axis = Z,
                                 double begin_duration = 0.0, double end_duration = 0.0,
                                 eng::Trans begin_transition = eng::Trans::Sine,
                                 eng::Ease begin_ease = eng::Ease::InOut,
                                 eng::Trans end_transition = eng::Trans::Sine,
                                 eng::Ease end_ease = eng::Ease::InOut);
    /// `cmd_speed_move` that lasts `total_duration` in all.
    Level::CmdRef cmd_speed_move_duration(float speed, double total_duration, MovementAxis axis = Z,
                                          double begin_duration = 0.0, double end_duration = 0.0,
                                          eng::Trans begin_transition = eng::Trans::Sine,
                                          eng::Ease begin_ease = eng::Ease::InOut,
                                          eng::Trans end_transition = eng::Trans::Sine,
                                          eng::Ease end_ease = eng::Ease::InOut);
    /// `cmd_speed_move` whose middle waits until the axis reaches `target`.
    Level::CmdRef cmd_speed_move_position(float speed, float target, MovementAxis axis = Z,
                                          double begin_duration = 0.0, double end_duration = 0.0,
                                          eng::Trans begin_transition = eng::Trans::Sine,
                                          eng::Ease begin_ease = eng::Ease::InOut,
                                          eng::Trans end_transition = eng::Trans::Sine,
                                          eng::Ease end_ease = eng::Ease::InOut);
    /// The reach test of `cmd_wait_until_position`.
    bool has_reached(float target, MovementAxis axis) const;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    eng::Coro<> connect_player_later();
    void on_finger_moved(eng::Vector3 movement);
    void on_released_all();
    void update_nudge(double delta);
    eng::Vector3 ask_positioner(const std::shared_ptr<DynamicPositioner>& positioner, double delta);
    void emit_tweened(MovementAxis axis);
    std::shared_ptr<eng::Tween>& axis_tween(MovementAxis axis);

    eng::Vector3 _camera_offset;
    // What the rig gathers while it runs; a copy starts without it.
    struct Run {
        eng::Weak<eng::Camera3D> _camera;
        eng::Weak<eng::Node3D> _dynamic_position;
        eng::Weak<eng::Node3D> _manual_control;
        std::shared_ptr<eng::Tween> _tween_x;
        std::shared_ptr<eng::Tween> _tween_z;
        std::vector<std::shared_ptr<DynamicPositioner>> _dynamic_getters;
        bool _is_moving = false;
        eng::Vector3 _previous_position;
        eng::Vector3 _last_movement;
        eng::Vector3 _previous_position_physics;
        eng::Vector3 _last_movement_physics;
    };
    eng::RunState<Run> _run;
};
