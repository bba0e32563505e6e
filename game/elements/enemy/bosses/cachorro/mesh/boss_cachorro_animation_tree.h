#pragma once

#include "game/systems/qor3d.h"

/// The dog model's pose blender: its five flags pick the pose the head and jaw ease toward every frame
/// (the jaw opens to suck and eat, the head lowers and leans in while charging, the dog slumps when dead
/// and sinks when really dead).
class BossCachorroAnimationTree : public eng::Clones<BossCachorroAnimationTree, eng::Node> {
public:
    bool attack = false;
    bool suck = false;
    bool eat = false;
    bool dead = false;
    bool really_dead = false;

    /// The posed parts.
    eng::Weak<eng::Node3D> head;
    eng::Weak<eng::Node3D> jaw;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Vector3 _head_rest;
    eng::Vector3 _jaw_rest;
};
