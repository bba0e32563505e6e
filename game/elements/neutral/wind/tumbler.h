#pragma once

#include "engine/math/vector3.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"

/// A spring that chases a target tilt and leans a node of a prop by it, pivoting on the edge of a box.
/// It is decoration: it runs only while its node is visible, the graphics quality allows wind feedback
/// and its notifier (when given) is on screen; otherwise nothing moves and its spring stands still.
/// Without its `tumbler` and `tumble_corner` it reports one error and does nothing.
class Tumbler : public eng::Clones<Tumbler, eng::Node> {
public:
    bool tumbler_active = true;                                ///< whether a target may drive the tilt
    eng::Weak<eng::Node3D> tumbler;                            ///< the tilted node (required)
    eng::Weak<eng::Node3D> tumble_corner;                      ///< its x and z are the box's half sizes
    eng::Weak<eng::VisibleOnScreenNotifier3D> only_in_screen;  ///< optional on-screen gate
    float tumbling_positive_acceleration = 300.0f;             ///< per second², toward the target
    float tumbling_negative_acceleration = 60.0f;              ///< per second², braking while coasting
    float amount_instant_ratio = 4.0f;                         ///< weight of the old tilt in a new target
    float velocity_decay_pressed = 30.0f;                      ///< damping per second while driven
    float velocity_decay_unpressed = 4.5f;                     ///< damping per second while coasting
    float max_tumble = 100.0f;                                 ///< longest tilt
    float max_tumble_velocity = 500.0f;                        ///< fastest tilt change

    /// Whether decoration on `node` may move this frame: it is visible, wind feedback is on, and
    /// `only_in_screen` (when given) is on screen.
    static bool is_tumbling_allowed(const eng::Node3D& node,
                                    const eng::VisibleOnScreenNotifier3D* only_in_screen);

    /// Sets `tumbler_active`.
    void set_active(bool active) { tumbler_active = active; }
    /// Sets `tumbler_active`.
    void set_tumbler_active(bool active) { tumbler_active = active; }
    /// Sets the target and pulls the tilt toward it at once: (force + tilt × ratio) / (1 + ratio).
    void set_target_tumble(eng::Vector3 force);

    eng::Vector3 get_target() const { return _target; }
    eng::Vector3 get_tumble() const { return _tumble; }
    eng::Vector3 get_velocity() const { return _velocity; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Vector3 _target;
    eng::Vector3 _tumble;
    eng::Vector3 _velocity;
};
