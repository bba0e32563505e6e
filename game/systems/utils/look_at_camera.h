#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Keeps flat graphics (its children) turned toward the level's main camera: every frame its +Z faces the
/// camera, then it rolls about its forward axis. Subclasses choose the up vector and an extra roll.
class LookAtCamera : public eng::Clones<LookAtCamera, eng::Node3D> {
public:
    bool disabled = false;                ///< while set, the node is not turned
    bool enable_random_rotation = false;  ///< give this node a fixed random roll, drawn when ready

    /// The up vector used to turn the node: the main camera's own up axis.
    virtual eng::Vector3 get_up_vector() const;
    /// Extra roll in radians.
    virtual float get_forward_rotation() const { return 0.0f; }

    /// Turns `node` so that its +Z points at `target` with `up`, then rolls it by `roll` about its forward
    /// axis. A target on the node or along `up` leaves the node as it was.
    static void turn_toward(eng::Node3D& node, eng::Vector3 target, eng::Vector3 up, float roll);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    float _random_angle = 0.0f;
};
