#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/animated_sprite_3d.h"
#include "engine/render/sprite_frames.h"

/// The animated sprite of a character: it plays the animation of an `NPCAnimation` by its configured name,
/// or any animation by name, at a settable speed.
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

    /// Plays the configured animation of `animation`.
    void set_animation_npc(NPCAnimation animation);
    /// Plays the animation called `name`.
    void play_animation(std::string_view name) { play(name); }
    /// The configured name of `animation`.
    const std::string& get_animation_name(NPCAnimation animation) const;
    /// Sets how fast the animations play (1 is their own rate).
    void set_animation_speed(double speed) { set_speed_scale(speed); }
    double get_animation_speed() const { return get_speed_scale(); }
};
