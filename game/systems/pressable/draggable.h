#pragma once

#include <string_view>

#include "engine/math/vector3.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/physics/shape_cast_3d.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/utils/feedback_squish.h"

/// A pressable that a finger drags over the ground. While pressed its body follows the finger's horizontal
/// movement and is pulled toward the finger; after release it glides on with a share of the last drag
/// velocity, slowing down. Every step is horizontal and at most one unit long, slides along what the body
/// meets, and is refused whole when the shape cast finds anything along it.
///
/// Its scene holds "WalkTogether" (moved with the body), "Drag Body/ShapeCast3D" and "SquishFeedback";
/// a missing one is reported once, naming the draggable, and its part does nothing. It watches no tether:
/// its physics step replaces the base's.
class Draggable : public eng::Clones<Draggable, Pressable> {
public:
    /// The drag stone scene.
    static constexpr std::string_view SCENE_PATH = "res://systems/pressable/draggable";

    eng::Weak<eng::PhysicsBody3D> body;         ///< the body that is moved (required)
    bool stopped = false;                       ///< when true the draggable no longer moves at all
    float decay_velocity = 5.0f;                ///< units per second per second the glide slows by
    float drag_velocity_multiplier = 0.4f;      ///< share of the drag velocity the glide keeps
    float suck_towards_finger_velocity = 6.0f;  ///< per second: the offset to the finger added as velocity

    /// Moves horizontally by `distance` (at most one unit), sliding along what it meets.
    void walk(eng::Vector3 distance);
    /// The step the body can make of `distance`: all of it, or its travel plus the rest slid along what it
    /// meets.
    eng::Vector3 test_and_get_distance(eng::Vector3 distance);
    /// Moves the body and "WalkTogether" by `distance` unless the shape cast finds something along it.
    void move_stuff(eng::Vector3 distance);
    /// The body's world position.
    eng::Vector3 get_pos() const;
    /// The remembered drag velocity, in units per second.
    eng::Vector3 get_drag_velocity() const { return _drag_velocity; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
    // See Pressable::_start_pressing
    void _start_pressing(const Player::Touch& touch) override;
    // See Pressable::_end_pressing
    void _end_pressing(const Player::Touch& touch) override;

private:
    eng::Weak<eng::Node3D> _walk_together;
    eng::Weak<eng::ShapeCast3D> _shape_cast;
    eng::Weak<Feedback_Squish> _squish;
    eng::Weak<PlayerToken> _dragging;
    eng::Vector3 _last_position;
    eng::Vector3 _drag_velocity;
};
