#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"

/// Copies the global transforms of followed nodes onto their copiers, every frame or every physics frame.
/// A followed node that has gone is skipped.
class SimpleSkeletonNodeFollow : public eng::Clones<SimpleSkeletonNodeFollow, eng::Node> {
public:
    /// When the copying happens.
    enum class Style { None, NormalProcess, PhysicsProcess };

    /// Each followed node with the node that copies it.
    std::vector<std::pair<eng::Weak<eng::Node3D>, eng::Weak<eng::Node3D>>> copied_to_copier;
    Style style = Style::PhysicsProcess;  ///< when it copies

    /// Copies every followed node's transform now.
    void copy_all();

protected:
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
};
