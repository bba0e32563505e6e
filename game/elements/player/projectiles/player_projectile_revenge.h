#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/scene/node_3d.h"

/// A revenge shockwave: "ToIncrease" swells from nothing to twenty times its size while "Shape" (a mesh
/// found anywhere below it) spins eight turns, over `duration`, then it frees itself. What it hurts is its
/// scene's. It gives itself its own copy of its mesh, so a change to one shockwave's look never shows on
/// another.
class Player_Projectile_Revenge : public eng::Clones<Player_Projectile_Revenge, eng::Node3D> {
public:
    double duration = 1.0;  ///< seconds of the expansion

    /// Runs the expansion.
    void start();
    /// The shockwaves in the scene now.
    static int count() { return _count; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    static inline int _count = 0;
    std::shared_ptr<eng::Tween> _tween;
};
