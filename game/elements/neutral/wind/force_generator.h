#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// A source of wind: it gives a force at any point, and takes part in the field exactly while it is in the
/// scene tree. Every generator in the tree is listed in `generators`, in the order in which they entered.
class ForceGenerator : public eng::Clones<ForceGenerator, eng::Node3D> {
public:
    /// The length of a force at full strength; every strength is a share of it.
    static constexpr float FORCE_MAX = 10.0f;

    bool debug_generator_entry_exit = false;  ///< logs entering and leaving the registry

    /// The generators in the tree, in the order they entered it.
    static const std::vector<ForceGenerator*>& generators() { return _generators; }

    /// The force this generator exerts now on `to`, read at its global position; zero here.
    virtual eng::Vector3 get_force_now(const eng::Node3D& to) const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    static std::vector<ForceGenerator*> _generators;
};
