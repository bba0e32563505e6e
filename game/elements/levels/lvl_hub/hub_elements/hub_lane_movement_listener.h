#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"

/// A decoration that follows the hub's lanes: on every change of the lane position v it turns its target
/// about the vertical axis by sign(v) × |v|^`conversion` × `multiplier` degrees, or moves the target's x
/// to v × `conversion` × `multiplier`. It starts listening a frame after it becomes ready.
class HUBLaneMovementListener : public eng::Clones<HUBLaneMovementListener, eng::Node3D> {
public:
    bool rotate_z = false;           ///< turn the target instead of moving it
    float conversion = 1.0f;         ///< exponent when turning, factor when moving
    float multiplier = 1.0f;         ///< factor
    eng::Weak<eng::Node3D> to_move;  ///< the node turned or moved (none: the listener itself)

    /// Applies the lane position `v` to the target.
    void on_lane_movement(float v);

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> connect_next_frame();
};
