#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/math/aabb.h"
#include "engine/math/plane.h"
#include "engine/scene/node_3d.h"

namespace eng {

class Camera3D;

/// Tells when a box around it comes into and goes out of the view of its viewport's current camera.
/// Checked once a frame after the nodes' processing; works without a window or GPU.
class VisibleOnScreenNotifier3D : public Clones<VisibleOnScreenNotifier3D, Node3D> {
public:
    VisibleOnScreenNotifier3D() = default;
    VisibleOnScreenNotifier3D(const VisibleOnScreenNotifier3D& other) : Clones(other), _aabb(other._aabb) {}

    /// The box, in its own space.
    const AABB& get_aabb() const { return _aabb; }
    /// Sets `aabb`.
    void set_aabb(const AABB& box) { _aabb = box; }
    /// Whether the box was in view at the last check.
    bool is_on_screen() const { return _on_screen; }

    /// Emitted when the box comes into view.
    Signal<> screen_entered;
    /// Emitted when the box leaves the view (or the node leaves the tree while in view).
    Signal<> screen_exited;

    /// Checks the box against the view of `camera`, bounded by `frustum` (the render service calls it
    /// every frame); without a camera the box is off screen.
    void update_on_screen(const Camera3D* camera, const std::array<Plane, 6>& frustum);

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    /// Called after the on-screen state changed.
    virtual void _on_screen_changed(bool /*on_screen*/) {}

private:
    AABB _aabb{Vector3(-1, -1, -1), Vector3(2, 2, 2)};
    bool _on_screen = false;
};

}  // namespace eng
