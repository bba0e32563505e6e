#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/animated_sprite_3d.h"
#include "engine/render/sprite_frames.h"

class GraphicNPC_RegularRandomizer;

namespace eng {
class AccessibilityHighContrastObject;
}

/// The animated sprite of a character: it plays the animation of an `NPCAnimation` by its configured name,
/// or any animation by name, at a settable speed. Its children: "Shadow" (a mesh under its feet, hidden in
/// the press-idle, press-walk and hit animations named when it became ready), "RandomizeSpriteFrames"
/// (the randomizer that picks its look) and "NPC_HighContrastSprite/NPC_HighContrastSprite" (its
/// high-contrast colour group, which moves to `high_contrast_dead` when it is hit); each may be missing.
class Graphic_NPC : public eng::Clones<Graphic_NPC, eng::AnimatedSprite3D> {
public:
    /// The sprite frames of the character who carries a walking altar, drawn in code.
    static constexpr std::string_view CARRIER_FRAMES_PATH = "res://elements/npc/npc_carrier_frames";

    /// What the character is doing.
    enum class NPCAnimation { Idle, Hit, Press_Idle, Press_Walk, Talk, Walk };

    std::string anim_idle = "idle";              ///< played for `Idle`
    std::string anim_hit = "hit";                ///< played for `Hit`
    std::string anim_talk = "talk";              ///< played for `Talk`
    std::string anim_walk = "walk";              ///< played for `Walk`
    std::string anim_press_idle = "press_idle";  ///< played for `Press_Idle`
    std::string anim_press_walk = "press_walk";  ///< played for `Press_Walk`
    /// The high-contrast group of a dead character.
    std::string high_contrast_dead = "scenery";

    /// Plays the configured animation of `animation`; `Hit` first moves the high-contrast sprite to the
    /// group `high_contrast_dead`.
    void set_animation_npc(NPCAnimation animation);
    /// Plays the animation called `name`, with the shadow shown unless it is one of the shadowless three.
    void play_animation(std::string_view name);
    /// The configured name of `animation`.
    const std::string& get_animation_name(NPCAnimation animation) const;
    /// Sets how fast the animations play (1 is their own rate).
    void set_animation_speed(double speed) { set_speed_scale(speed); }
    double get_animation_speed() const { return get_speed_scale(); }

    /// The randomizer of its look, or null.
    GraphicNPC_RegularRandomizer* get_randomizer() const;
    /// The high-contrast colour group of the sprite, or null.
    eng::AccessibilityHighContrastObject* get_high_contrast_sprite() const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    // The animations drawn without a shadow, named as they were when the sprite became ready.
    std::string _shadowless[3];
};
