#pragma once

#include <memory>

#include "engine/math/basis.h"
#include "engine/math/vector3.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node_3d.h"
#include "game/elements/neutral/wind/force_receiver.h"
#include "game/elements/neutral/wind/force_tumble_data.h"
#include "game/systems/health/health.h"

/// Sways a node of a prop in the wind its receiver feels, through the spring of its tumble data, and
/// makes it tremble when its health is hit. It pivots the node on the edge of a box (with a corner node)
/// or of a circle. Like every tumbler it runs only while its node is visible, wind feedback is on and its
/// notifier (when given) is on screen; meanwhile its moment stands still. Without its `tumble_data` it
/// reports one error and does nothing.
class GenericTumbler : public eng::Clones<GenericTumbler, eng::Node3D> {
public:
    bool disabled = false;  ///< no tilting and trembling at all

    // Tumbling
    eng::Weak<ForceReceiver> receiver;                         ///< whose forces drive the sway
    eng::Weak<eng::Node3D> to_tumble;                          ///< the tilted node; none: the tumbler itself
    std::shared_ptr<ForceTumbleData> tumble_data;              ///< the spring (required)
    float tumble_radius = 0.5f;                                ///< circle pivoted on without a box corner
    eng::Weak<eng::Node3D> tumble_box_corner;                  ///< its position gives the box's half sizes
    eng::Vector3 up_from_circle_relative = eng::Vector3::UP;   ///< up, relative to the node's parent
    eng::Weak<eng::Node3D> up_from_circle_getter;              ///< its global y axis is up, when given
    float random_force = 0.0f;                                 ///< random strength of the moment
    eng::Weak<eng::VisibleOnScreenNotifier3D> only_in_screen;  ///< optional on-screen gate

    // Trembling
    eng::Weak<Health> health;                            ///< whose hits make it tremble
    eng::Vector3 tremble_direction{0.05f, 0.0f, 0.05f};  ///< tremble size at its start
    float tremble_duration = 0.5f;                       ///< seconds a tremble fades over

    /// Listens to the hits of `h` instead of those of the health listened to so far.
    void assign_health(Health* h);
    /// Stops listening to `h`, if it listened.
    void deassign_health(Health* h);
    /// Stops tumbling for good and sets the node upright at its rest position.
    void deactivate();

    /// The node it tilts.
    eng::Node3D* get_tumbled();
    /// The spring state.
    const ForceTumbleData::Moment& get_moment() const { return _moment; }
    /// Seconds of trembling left.
    float get_tremble_left() const { return _tremble_left; }
    /// The node's position when the tumbler became ready.
    eng::Vector3 get_rest_position() const { return _rest_position; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void on_force(eng::Vector3 force);
    void on_hit(const Health::DamagePtr& damage);

    ForceTumbleData::Moment _moment;
    eng::Vector3 _up = eng::Vector3::UP;
    eng::Basis _up_rotation;
    eng::Vector3 _rest_position;
    float _tremble_left = 0.0f;
    eng::Weak<Health> _connected_health;
    eng::Weak<ForceReceiver> _connected_receiver;
    eng::Vector3 _last_force;
    eng::Vector3 _last_applied;
};
