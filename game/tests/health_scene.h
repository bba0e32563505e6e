#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/node_3d.h"

class DamageArea;

/// A scene that shows the damage model at work: five labelled cubes with healths (default, invulnerable,
/// halved by reduction, immortal above a floor, delayed by two frames) and a damage area that follows the
/// mouse finger, hitting on contact and on every beat. Hit cubes flash and squash; dying ones freeze the
/// frame and vanish.
class HealthScene : public eng::Clones<HealthScene, eng::Node3D> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/health";

    eng::Weak<DamageArea> spikes;  ///< the area that follows the finger

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
};
