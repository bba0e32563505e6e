#pragma once

#include <memory>

#include "engine/anim/curve_3d.h"
#include "engine/scene/node_3d.h"

namespace eng {

/// A node that places a Curve3D in the scene: the curve's points are in the node's space.
class Path3D : public Clones<Path3D, Node3D> {
public:
    /// A path with an empty curve of its own.
    Path3D() : _curve(std::make_shared<Curve3D>()) {}

    /// The curve (shared between copies of the node, as scene resources are).
    const std::shared_ptr<Curve3D>& get_curve() const { return _curve; }
    /// Sets the curve.
    void set_curve(std::shared_ptr<Curve3D> curve) { _curve = std::move(curve); }

private:
    std::shared_ptr<Curve3D> _curve;
};

}  // namespace eng
