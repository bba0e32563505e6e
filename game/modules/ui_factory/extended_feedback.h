#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_event.h"

namespace eng {
class BaseButton;
class Control;
}  // namespace eng

/// What the speaking button and check box share: the text spoken when the pointer enters them and the
/// interface sounds of their presses and toggles. Sounds play only where nothing was spoken, so a player
/// who listens to speech hears one thing per action.
struct ExtendedFeedback {
    /// Id meaning "no sound".
    static constexpr eng::SoundId NO_SOUND = eng::SoundId(-1);

    bool _tts_hover_disabled = false;                ///< nothing is spoken when the pointer enters
    std::string _tts_custom_hover_text;              ///< spoken in place of the widget's text when not empty
    std::shared_ptr<eng::SoundEvent> _sfx_press;     ///< posted on a press or a toggle on, or none
    std::shared_ptr<eng::SoundEvent> _sfx_untoggle;  ///< posted on a toggle off, or none
    eng::SoundId sfx_id_press = NO_SOUND;            ///< posted with `_sfx_press`, or `NO_SOUND`
    eng::SoundId sfx_id_untoggle = NO_SOUND;         ///< posted with `_sfx_untoggle`, or `NO_SOUND`

protected:
    /// Speaks the translation of the custom text, else of `own_text`, when the pointer enters `widget`.
    void speak_on_pointer_entry(eng::Control& widget, std::string_view own_text) const;
    /// A counted press: the press sounds outside toggle mode, nothing in it.
    void press_feedback(const eng::BaseButton& widget) const;
    /// A toggle's new state: spoken, or sounded where nothing was spoken; a radio member released because
    /// another was checked stays silent.
    void toggle_feedback(eng::BaseButton& widget, bool on) const;
};

/// Speaks the translation of `text` through the accessibility service of `node`'s tree; whether it spoke.
bool speak_translated(eng::Control& node, std::string_view text);
