#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/node_3d.h"

/// The level's camera rig: a 3-D node that carries the level camera over the ground plane along world X and
/// Z. It records how far its measured point moved in the last frame and the last physics step, which shots,
/// tokens and effects read to travel with the screen, and maps world points to screen points.
///
/// Its scene gives it a camera (published as `main_camera`) and a uniquely named "Dynamic Position", the
/// point both movement records measure. It must sit under a parent at the world origin, unrotated and
/// unscaled.
class LevelCameraController : public eng::Clones<LevelCameraController, eng::Node3D> {
public:
    /// The rig that became ready last; it stays set after that rig leaves.
    static eng::Weak<LevelCameraController> instance;
    /// The camera of that rig.
    static eng::Weak<eng::Camera3D> main_camera;

    float _speed_x = 0.0f;  ///< constant speed along X, units per second
    float _speed_z = 0.0f;  ///< constant speed along Z, units per second; negative moves into the level

    /// How far the measured point moved in the last frame.
    eng::Vector3 last_frame_movement() const { return _last_movement; }
    /// How far the measured point moved in the last physics step.
    eng::Vector3 last_physics_step_movement() const { return _last_movement_physics; }
    /// The global position of "Dynamic Position" (the rig's own without one): the measured point.
    eng::Vector3 get_pos_with_dynamic() const;
    /// The camera's projection of a world point into its own viewport.
    eng::Vector2 world_to_viewport_position(eng::Vector3 world_pos) const;
    /// The same carried to the outer screen when the camera's viewport is a sub-viewport shown by a
    /// sub-viewport container; the viewport point itself otherwise.
    eng::Vector2 world_to_screen_position(eng::Vector3 world_pos) const;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    eng::Weak<eng::Camera3D> _camera;
    eng::Weak<eng::Node3D> _dynamic_position;
    eng::Vector3 _previous_position;
    eng::Vector3 _last_movement;
    eng::Vector3 _previous_position_physics;
    eng::Vector3 _last_movement_physics;
};
