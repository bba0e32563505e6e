#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// A smoke puff of the toucan's trail: it grows in two steps while its graphic rises, lingers, then
/// shrinks and is freed; a body entering its area (a finger wiping it), its health's death or its
/// projectile proxy make it shrink at once. After `time_to_accelerate` it may drift toward the closest
/// finger, within a speed cap and a total budget of speed change.
///
/// Parts: "Scaler", "Scaler/graphic" with its mesh "Mesh" and emitter "Particles", and the contact area
/// "Scaler/Area3D".
class TucanoSmokePuff : public eng::Clones<TucanoSmokePuff, eng::Node3D> {
public:
    /// The smoke puff scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/tucano/tucano_smoke";

    double time_delay = 0.75;             ///< seconds it lingers at full size
    float damage = 0.0f;                  ///< damage to a body entering it; 0 deals none
    bool dissipate_when_touched = true;   ///< a body entering it makes it fade
    float height = 1.0f;                  ///< how far its graphic rises while it grows
    float max_velocity = 5.0f;            ///< speed cap while following a finger
    float max_acceleration = 30.0f;       ///< acceleration cap
    float max_acceleration_done = 5.0f;   ///< total speed change it may still gain
    float sensivity_acceleration = 0.0f;  ///< acceleration per second per unit of distance; 0 stays still
    double time_to_accelerate = 10.0;     ///< seconds before it starts following

    /// The mesh's (and so the particles') colour.
    void set_color(eng::Color color);
    eng::Color get_color() const;
    /// Shrinks and goes (once).
    void quit();
    bool is_quitting() const { return _quitting; }
    eng::Vector3 get_velocity() const { return _velocity; }

    /// A body entered its area.
    void on_body_entered(eng::Node3D* body);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void start_life();

    eng::Vector3 _velocity;
    eng::Vector3 _acceleration;
    double _follow_delay = 0.0;
    std::shared_ptr<eng::Tween> _size_tween;
    bool _quitting = false;
};
