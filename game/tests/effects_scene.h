#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/events/input_event.h"
#include "engine/scene/node_3d.h"
#include "game/systems/pooling/current_level_provider.h"

class ParticlesOverSpeed;
class ShakeAndExplode;
class VFX_Smoke_Pillar;

/// A scene that shows the effects at work, and is its own current level for the pool: a click spawns a
/// hit cluster where the mouse points, key B plays a boss's death on a box, key E shakes and explodes a
/// prop, key S raises and lowers a smoke pillar, an emitter follows the mouse by its speed, a lamp runs its
/// colour gradient and a line spans two bobbing balls.
class EffectsScene : public eng::Clones<EffectsScene, eng::Node3D>, public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/effects";

    eng::Weak<eng::Node3D> boss;             ///< the box whose death key B plays
    eng::Weak<eng::Node3D> boss_box;         ///< its region
    eng::Weak<ShakeAndExplode> prop;         ///< the prop key E explodes
    eng::Weak<ParticlesOverSpeed> follower;  ///< the emitter that follows the mouse
    eng::Weak<VFX_Smoke_Pillar> smoke;       ///< the pillar key S raises and lowers

    // See CurrentLevelProvider::get_current_level
    eng::Node* get_current_level() override { return this; }
    // See CurrentLevelProvider::get_topmost_node
    eng::Node3D* get_topmost_node() override;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    void play_boss_death();
    eng::Vector3 ground_under(eng::Vector2 screen) const;

    eng::Weak<eng::Node3D> _elements;
};
