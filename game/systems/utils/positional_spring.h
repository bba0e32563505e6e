#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Makes a part of a prop trail its parent's motion with a lag, on some of the props only: each entry into
/// the tree draws whether this one is active.
class PositionalSpring : public eng::Clones<PositionalSpring, eng::Node3D> {
public:
    float late_position_up = 0.6f;         ///< largest position follow factor
    float late_position_down = 0.4f;       ///< smallest position follow factor
    float late_rotation_up = 0.1f;         ///< largest rotation follow factor
    float late_rotation_down = 0.02f;      ///< smallest rotation follow factor
    float random_chance_wont_work = 0.6f;  ///< chance that the spring stays inert on an entry

    /// Whether the spring follows in this stay in the tree.
    bool is_active() const { return _active; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void start_following();

    float _position_factor = 0.0f;
    float _rotation_factor = 0.0f;
    bool _first_frame = false;
    bool _active = false;
    eng::Vector3 _local_position;
    eng::Vector3 _local_rotation;
    eng::Vector3 _current_position;
    eng::Vector3 _current_rotation;
};
