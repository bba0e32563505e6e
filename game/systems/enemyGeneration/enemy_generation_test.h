#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/scene/node.h"
#include "engine/scene/packed_scene.h"

/// A test scene's spawner: every mouse button event that nothing else took, press and release alike,
/// spawns an enemy from the object pool where the pointer meets the ground, under the sibling
/// "level_base".
class EnemyGenerationTest : public eng::Clones<EnemyGenerationTest, eng::Node> {
public:
    /// The scene: a ground under a camera and a light, the sibling "level_base" and the spawner.
    static constexpr std::string_view SCENE_PATH = "res://systems/enemyGeneration/enemyGenerationTest";
    /// How far the pointer's ray reaches.
    static constexpr float RAY_LENGTH = 100.0f;

    /// The enemy spawned.
    std::shared_ptr<eng::PackedScene> enemy;
    /// A method of the enemy called with the point and the zero vector after it is placed, when it has it.
    std::string enemyStartFunction;
    /// Not used.
    std::string enemyStartExtraParameters;

    /// Spawns an enemy where the screen point meets the ground seen by the viewport's camera; a warning,
    /// and nothing spawned, without camera, ground under the point, enemy scene or "level_base".
    void spawn_at(eng::Vector2 screen_point);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;
};
