#pragma once

namespace eng {

/// Per-tree state of an engine module (tweens, physics, rendering, interface) stepped by the tree.
/// Services are made on first use and stepped in the order they were made.
class TreeService {
public:
    virtual ~TreeService() = default;
    /// After the nodes' physics processing of one fixed step of `step` seconds.
    virtual void physics_step(double /*step*/) {}
    /// After the nodes' processing: `delta` is scaled game time, `real_delta` unscaled.
    virtual void process(double /*delta*/, double /*real_delta*/) {}
    /// Draws the frame, before the post-draw signal.
    virtual void draw() {}
};

}  // namespace eng
