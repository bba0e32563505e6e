#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/variant.h"
#include "engine/coro/coro.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/world_environment.h"
#include "engine/scene/node.h"

/// The look of a level: its sun, its world environment and an animation player or tree that switches
/// between looks. When it is ready it frees the environment in force, becomes the main environment and,
/// a frame later, moves itself to the root of the tree, so its look lasts over a change of level until
/// the next level's environment replaces it. It follows the graphics quality: without post-processing
/// glow, fog and adjustments are off and the tone mapper is linear; at the lowest light quality the sun is
/// hidden and a flat ambient light replaces the scene's environment; at the lowest shadow quality the sun
/// casts none. The light, world environment, player and tree must be its own descendants.
class LevelEnvironment : public eng::Clones<LevelEnvironment, eng::Node> {
public:
    /// The flat ambient light of the lowest light quality.
    static constexpr const char* LOW_LIGHT_AMBIENT_COLOR = "d2eaff";
    static constexpr float LOW_LIGHT_AMBIENT_ENERGY = 3.0f;

    /// The environment in force, or none.
    static eng::Weak<LevelEnvironment> main_environment;

    LevelEnvironment() = default;
    /// Copies the settings; the copy remembers nothing and is not in force.
    LevelEnvironment(const LevelEnvironment& other);

    eng::Weak<eng::AnimationPlayer> _animation;  ///< plays states by name, or none
    eng::Weak<eng::AnimationTree> _tree;         ///< takes states as flags, or none
    /// States raise a flag of the tree (true) instead of playing an animation.
    bool set_state_as_tree_boolean = false;
    eng::Weak<eng::DirectionalLight3D> _light;      ///< the sun, or none
    eng::Weak<eng::WorldEnvironment> _environment;  ///< the world environment, or none

    /// On the main environment: raises the tree flag `state` (with `set_state_as_tree_boolean` and a
    /// tree), else plays the animation `state`. Nothing without a main environment.
    static void set_state(const std::string& state);
    /// Sets a parameter of the main environment's tree, when it has one.
    static void set_tree_parameter(const std::string& parameter, const eng::Variant& value);
    /// Sets the speed of the main environment's animation player, when it has one.
    static void set_animation_speed_scale(double speed_scale);

    /// Applies the graphics quality.
    void graphic_settings_updated();

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> move_to_root();

    bool _glow = false;
    bool _fog = false;
    bool _adjustment = false;
    eng::Environment::ToneMapper _tonemapper = eng::Environment::ToneMapper::Linear;
    // The scene's own environment while the flat low-light one replaces it.
    std::shared_ptr<eng::Environment> _stored_scene_environment;
};
