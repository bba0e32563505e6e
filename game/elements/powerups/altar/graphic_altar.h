#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sprite_3d.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/qor3d.h"

/// The look of a carried altar: a box whose two lid doors swing open and shut on springs, a place inside
/// where the carried object sits and pops up when the doors open, an inner glow that fades as they open, a
/// walking wobble, and a sound when the doors shut. While closed the carried object's subtree does not run.
///
/// Door angles are in degrees: the left door rests at −180 closed and −25 open, the right door at 180 and
/// 25; a door that overshoots is reflected back within 35 degrees past open.
class Graphic_Altar : public eng::Clones<Graphic_Altar, QOR3D> {
public:
    /// The altar graphic scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/powerups/altar/graphic_altar";

    /// A value that a spring pulls toward a target, with its velocity.
    class VelValue {
    public:
        float value = 0.0f;  ///< where it is
        float vel = 0.0f;    ///< how fast it moves, per second

        /// One spring step: the pull toward `target`, the move, then the friction.
        void step(float increase, float friction, float target, float delta);
        /// Outside [min, max] the value is put back on the bound and the overshoot, times `multiplier`, is
        /// taken off the velocity.
        void _clamp_reflect(float min, float max, float multiplier);
        /// Jumps to `v`; the jump becomes the velocity.
        void set_value(float v);
        /// Sets the value and the velocity.
        void set_value_vel(float v, float velocity);
        float get_value() const { return value; }
        /// "value (velocity)".
        std::string to_string() const;
    };

    // Object References Setup
    eng::Weak<eng::Node3D> instantiate_place;        ///< where the carried object goes
    eng::Weak<eng::Node3D> altar_box;                ///< the box, tilted by the wobble
    eng::Vector3 offset;                             ///< added to the box's position when ready
    eng::Weak<eng::Node3D> altar_ornament;           ///< follows the box
    eng::Weak<eng::Node3D> altar_door_l;             ///< the left door
    eng::Weak<eng::Node3D> altar_door_r;             ///< the right door
    eng::Weak<eng::Node3D> ornament_transform;       ///< the ornament's rest pose, relative to the box
    eng::Weak<eng::Node3D> door_l_transform;         ///< the left door's hinge pose, relative to the box
    eng::Weak<eng::Node3D> door_r_transform;         ///< the right door's hinge pose, relative to the box
    eng::Weak<eng::Sprite3D> inside_sprite_box;      ///< the inside of the box, 2 units wide
    eng::Weak<eng::Sprite3D> inside_sprite_l;        ///< the inside of the left door, 1 unit wide
    eng::Weak<eng::Sprite3D> inside_sprite_r;        ///< the inside of the right door, 1 unit wide
    eng::Weak<eng::GeometryInstance3D> mesh_vanish;  ///< the glow, faded by its "Transparency"
    eng::Weak<ZkEvent3DLoop> sfx_loop_open;          ///< loops while open; posts the shut sound

    // Altar Animation Settings
    double instantiate_place_openUpTiming = 0.75;  ///< seconds the object takes to pop up
    float min_velocity = 1.0f;                     ///< walking speed of the slowest wobble
    float max_velocity = 5.0f;                     ///< walking speed of the fastest wobble
    float min_shake = 8.0f;                        ///< slowest wobble, radians of phase per second
    float max_shake = 20.0f;                       ///< fastest wobble
    float shake_amplitude = 5.0f;                  ///< degrees of the wobble's double-rate swing
    float rotation_x_base_walking = 12.5f;         ///< forward tilt while walking, degrees
    float rotation_x_base_idle = 0.0f;             ///< forward tilt standing still
    float rotation_x_base_stopped = 0.0f;          ///< forward tilt while pressed

    /// Door angles, in degrees.
    static constexpr float DOOR_R_CLOSED = 180.0f;
    static constexpr float DOOR_L_CLOSED = -180.0f;
    static constexpr float DOOR_R_OPEN = 25.0f;
    static constexpr float DOOR_L_OPEN = -25.0f;
    /// The least time between two shut sounds, in seconds.
    static constexpr double CLOSE_SOUND_INTERVAL = 1.0;

    /// Opens or closes the doors; unless `force`, asking for the state it is in does nothing.
    void set_open(bool value, bool force = false);
    bool is_open() const { return opened; }
    /// The node under which the carried object goes.
    eng::Node3D* get_instantiate_place() const { return instantiate_place.get(); }
    /// A pressed altar stops wobbling and rests at the stopped tilt.
    void set_pressed(bool value) { pressed = value; }
    /// The walking speed; above 0 the altar wobbles.
    void set_velocity(float value) { velocity = value; }
    /// Puts the graphic at `where` (world space).
    void set_altar_transform(const eng::Transform3D& where, double delta);

    /// The glow's "Transparency" (0 when it has none).
    float get_transparency_inside() const;
    /// Sets the glow's "Transparency"; it shows unless the value is exactly 1.
    void set_transparency_inside(float value);

    /// The springs and the wobble, as they are.
    const VelValue& get_door_l() const { return _door_l; }
    const VelValue& get_door_r() const { return _door_r; }
    const VelValue& get_box_tilt() const { return _box; }
    float get_wobble_angle() const { return _wobble_angle; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void size_sprite(eng::Sprite3D* sprite, float width) const;
    void wobble(float dt);
    void pose();
    void door_shut_sound(double dt);
    void set_place_running(bool running) const;

    bool opened = false;
    float velocity = 2.5f;
    bool pressed = false;

    float _phase = 0.0f;
    float _wobble_angle = 0.0f;
    float _wobble_angle_before = 0.0f;
    VelValue _box;
    VelValue _door_l;
    VelValue _door_r;
    float _door_l_target = DOOR_L_CLOSED;
    float _door_r_target = DOOR_R_CLOSED;
    std::shared_ptr<eng::Tween> _place_tween;
    double _close_sound_timer = 0.0;
    bool _close_sound_played = false;
};
