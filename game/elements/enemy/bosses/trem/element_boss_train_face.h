#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/run_state.h"
#include "engine/render/geometry_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "game/systems/qor3d.h"

namespace eng {
class AccessibilityHighContrastObject;
class AnimationTree;
}  // namespace eng
class Health;
class SpawnArea;

/// One of the train's three faces: a weak point with its own health and a look blended from three
/// values (opened, stunned, sad-to-angry) that each wobble on a sine wave. It starts dead without a death
/// event, so its health still counts it alive until it first dies; from then on every restore is a
/// revival, with its look, sound and colour group.
///
/// Parts: "StaticBody3D/Health", "AnimationTree" (parameters "parameters/BlendTree/SadToAngry/
/// blend_position", "parameters/BlendTree/Stunned/blend_amount", "parameters/BlendTree/Opened/
/// blend_amount"), "SpawnArea" (its explosion) and "FaceHighContrastObject".
class Boss_Trem_Face : public eng::Clones<Boss_Trem_Face, QOR3D> {
public:
    /// The face scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/trem/element_boss_train_face";

    /// The three blended values.
    enum class Value { OPENED, STUNNED, SAD_TO_ANGRY };

    /// A value's level, the amplitude and the frequency (Hz) of its wobble.
    struct Blend {
        float value = 0.0f;
        float amplitude = 0.0f;
        float frequency = 0.0f;
    };

    float max_health = 6.0f;                  ///< the health's maximum; also what its death deals the train
    float sad_to_angry_initial_value = 0.0f;  ///< starting sad-to-angry value, -1..1
    std::shared_ptr<eng::StandardMaterial3D> overlay;                ///< copied once per face
    std::vector<eng::Weak<eng::GeometryInstance3D>> overlay_meshes;  ///< get the face's copy
    std::string on_dead_accessibility_group = "neutral";             ///< colour group while dead
    std::string on_restore_accessibility_group = "enemy";            ///< colour group while alive
    eng::Weak<eng::SoundEmitter3D> sfx_immune_enable;                ///< posted at death
    eng::Weak<eng::SoundEmitter3D> sfx_immune_disable;               ///< posted at revival

    /// Moves a value, its frequency and its amplitude to the targets over `duration` after `delay`
    /// (cubic, easing out), stopping that value's running animation; returns the new one.
    std::shared_ptr<eng::Tween> set_value(Value value, float amount, float amplitude, float frequency,
                                          double duration, double delay = 0.0);
    /// Refills the health.
    void restore();
    /// The face's health, or null.
    Health* get_health() const;
    /// The spawn area's default spawn.
    void explode();

    /// A value as it stands.
    const Blend& get_blend(Value value) const { return _run->blends[index(value)]; }
    /// The overlay copy the face's meshes wear, or null.
    const std::shared_ptr<eng::StandardMaterial3D>& get_overlay_copy() const { return _run->overlay_copy; }
    /// Its colour group now.
    std::string get_accessibility_group() const;
    /// Speeds the wobbles' clock.
    float anxiety_multiplier = 1.0f;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    static constexpr std::size_t index(Value value) { return std::size_t(value); }
    void on_dead();
    void on_revived();
    void play_dead_look();
    void play_revival_look();
    void write_blends();

    struct Run {
        std::array<Blend, 3> blends;
        std::array<std::shared_ptr<eng::Tween>, 3> animations;
        std::shared_ptr<eng::Tween> look;
        std::shared_ptr<eng::StandardMaterial3D> overlay_copy;
        double counter = 0.0;
        eng::Weak<Health> health;
        eng::Weak<eng::AnimationTree> tree;
        eng::Weak<SpawnArea> spawn;
        eng::Weak<eng::AccessibilityHighContrastObject> contrast;
    };
    eng::RunState<Run> _run;
};
