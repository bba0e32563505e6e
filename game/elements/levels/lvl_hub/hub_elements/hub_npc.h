#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/sprite_frames.h"
#include "game/modules/text_flow/text_flow_bubble_speaker.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/pressable/pressable.h"

/// The hub's priest: it tells the story in main talks, keeps a looping basic talk going in between and
/// answers a finger. Two bubble players speak for it with one speaker: the main player says the main talks
/// and the basic talk; the extra player says the lines about being pressed and the way back to a main talk
/// that a press interrupted. While the phone is open its talk is disabled.
///
/// Wherever it settles (a talk ends, talk is enabled, a finger lets go) it goes to its desired state: the
/// extra player first takes the main player's speaker id, then the first that applies of: talk disabled
/// (both players quiet), pressed (the pressing line), going back (the way back), a main talk (said again
/// from its beginning), a basic talk (looped).
class HUBNpc : public eng::Clones<HUBNpc, Pressable> {
public:
    /// Where the priest's scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_hub/hub_elements/hub_npc";
    /// The sprite frames of the priest and of the fanatic priest, drawn in code.
    static constexpr std::string_view FRAMES_PATH =
        "res://elements/levels/lvl_hub/hub_elements/hub_npc_frames";
    static constexpr std::string_view FANATIC_FRAMES_PATH =
        "res://elements/levels/lvl_hub/hub_elements/hub_npc_fanatic_frames";

    /// Said once by the extra player after a press interrupted a main talk.
    static constexpr std::string_view DIALOGUE_BACK_TO_MAIN = "dial_hub_back_to_speech";
    /// Looped by the extra player while pressed during a main talk.
    static constexpr std::string_view DIALOGUE_PRESSING_IS_MAIN = "dial_hub_pressing_has_speech";
    /// Looped by the extra player from a press without a main talk; the release does not stop it.
    static constexpr std::string_view DIALOGUE_PRESSING_NOT_MAIN = "dial_hub_pressing_not_speech";

    // Scene parts
    eng::Weak<eng::Node3D> _flow_offset;                  ///< where the bubbles hang
    eng::Weak<TextFlowPlayerBubbles> _main_flow_player;   ///< main talks and the basic talk
    eng::Weak<TextFlowPlayerBubbles> _extra_flow_player;  ///< pressing lines and the way back
    eng::Weak<eng::Node3D> _graphic;                      ///< squashed when released
    eng::Weak<eng::AnimatedSprite3D> _sprites_animation;  ///< plays "idle", "talk" and "press_idle"
    std::shared_ptr<eng::SpriteFrames> _fanatic_frames;   ///< the fanatic look

    /// Whether a main talk is in progress.
    bool get_is_main_talking() const { return !_main_talk.empty(); }
    /// Says `dialogue` as a main talk and returns when it has been said (or at once for an empty key, a
    /// flow without text, or while talk is disabled: then it starts when talk is enabled). Each call kills
    /// the talk of the one before, and all waiting calls return when the newest talk has been said.
    eng::Coro<> do_main_talk(std::string dialogue);
    /// Sets the looping basic talk (empty: none); it starts now unless a main talk, a press, the way back
    /// or a disabled talk holds it back.
    void set_basic_talk(std::string dialogue);
    /// Silences both players until `enable_talk`.
    void disable_talk();
    void enable_talk();
    /// Shows the fanatic look and speaks with the fanatic priest's voice.
    void set_fanatic();
    /// The priest's speaker, made on first use; its bubbles drive the sprite.
    TextFlowBubbleSpeaker* get_speaker();

    const std::string& get_basic_talk() const { return _basic_talk; }
    bool is_talk_disabled() const { return _disabled; }
    bool is_backing_to_main() const { return _backing; }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Pressable::_start_pressing
    void _start_pressing(const Player::Touch& touch) override;
    // See Pressable::_end_pressing
    void _end_pressing(const Player::Touch& touch) override;

private:
    void go_to_desired_state();
    void start_pressing_lines();
    eng::Coro<> back_to_main_talk();
    // Whether the main player's lines go to another speaker than the priest's now.
    bool speaking_through_another() const;
    void play(std::string_view animation);

    std::string _main_talk;
    std::string _basic_talk;
    bool _backing = false;
    bool _disabled = false;
    std::shared_ptr<TextFlowBubbleSpeaker> _speaker;
};
