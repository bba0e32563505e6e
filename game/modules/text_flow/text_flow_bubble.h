#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/ui/control.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "game/modules/text_flow/text_flow_bubble_speaker.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// A speech bubble: a panel sized to its line that follows a point above its speaker on screen, voiced by
/// the dialogue speech of the accessibility service or else by the speaker's voice sound. Its origin is
/// the point it points at; the panel stands centred above it.
class TextFlowBubble : public eng::Clones<TextFlowBubble, eng::Control> {
public:
    /// Where the bubble scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://modules/text_flow/scenes/text_flow_bubble";

    TextFlowBubble();

    /// Put in front of every line.
    std::string _prepend;
    // Scene parts
    eng::Weak<eng::RichTextLabel> _label;                  ///< the line
    eng::Weak<eng::PanelContainer> _panel;                 ///< the panel whose minimum width is set
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _anim;  ///< shows and hides the panel
    eng::Weak<eng::SoundEmitter3D> _sfx_bubble;            ///< posts the voice sound at the speaker

    // Width: a ramp over the character count, widened for the longest word, at most `actual_max_width`
    int min_char = 5;
    int max_char = 100;
    float min_char_width = 250;
    float max_char_width = 500;
    float actual_max_width = 450;
    float long_word_width_per_char = 18;
    float long_word_extra_space = 30;
    // Following
    float anti_shake_threshold = 20;  ///< pixels; smaller moves are smoothed
    float anti_shake_lerp = 0.5f;     ///< share of the way moved per frame when smoothing

    /// Who speaks; set before `start`.
    std::shared_ptr<TextFlowBubbleSpeaker> bubble_speaker;
    /// The line; set before `start`.
    std::string text;

    /// Shows the line over the speaker and voices it; nothing without a speaker.
    void start();
    /// Closes the bubble: the speaker hears of it on every call, the first one hides and then frees it.
    void finish();
    /// Whether `finish` was called.
    bool is_finishing() const { return _finishing; }
    /// The point the bubble follows on screen, after smoothing.
    eng::Vector2 get_smoothed_point() const { return _smoothed; }

    /// Moves the bubble to its speaker on screen and places it there (each frame does so by itself once it
    /// has started); a bubble whose followee is gone finishes instead.
    void follow();

    /// The panel's width for a line of `characters` whose longest word has `longest_word` characters, at
    /// the text size factor `font_ratio`.
    float get_width(int characters, int longest_word, float font_ratio) const;

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    void voice(const std::string& plain, int characters);
    eng::Coro<> close();

    eng::Vector2 _smoothed;
    bool _has_point = false;
    bool _started = false;
    bool _finishing = false;
};
