#pragma once

#include "engine/anim/path_3d.h"
#include "engine/scene/node_3d.h"

/// Moves a walker along a path and then straight on along the walker's own +Z axis, at one velocity.
/// The walker's orientation is never changed.
class AI_GoForward : public eng::Clones<AI_GoForward, eng::Node3D> {
public:
    eng::Weak<eng::Node3D> walker;  ///< the node that is moved
    eng::Weak<eng::Path3D> path;    ///< the path walked first; none: straight on at once
    float velocity = 1.0f;          ///< world units per second, along the path and after it

    /// Walks `path` from `where_it_in_time` seconds along it, placing the walker at once.
    void set_path(eng::Path3D* path, float where_it_in_time = 0.0f);
    /// One step of `delta_time` seconds.
    void walk(double delta_time);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void place_walker(const eng::Path3D& on) const;

    float _travelled = 0.0f;
    float _length = 0.0f;
};
