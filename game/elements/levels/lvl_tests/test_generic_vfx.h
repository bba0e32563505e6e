#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// A test scene for a visual effect: each hit on its child "Health" spawns the effect from the object pool
/// beside it, under the same parent, at its position plus an offset, unrotated.
class TestGenericVfx : public eng::Clones<TestGenericVfx, eng::Node3D> {
public:
    /// The scene: an object with its health under a camera and a light, spawning the explosion.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_tests/test_generic_vfx";

    /// The effect spawned.
    std::shared_ptr<eng::PackedScene> _vfx_scene;
    /// Where the effect appears, from the scene's position.
    eng::Vector3 _instantiate_offset{0.0f, 1.0f, 0.0f};

    /// Spawns the effect once; a warning, and nothing spawned, without an effect scene.
    void spawn_vfx();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
};
