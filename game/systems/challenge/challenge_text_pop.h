#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/audio/sound_event.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

/// A text that pops up over the level for a moment: its animations "show" and "fail" show and hide it.
class ChallengeTextPop : public eng::Clones<ChallengeTextPop, eng::Control> {
public:
    /// How the text pops.
    enum class Style { Default, Fail };

    eng::Weak<eng::Label> text_label;           ///< shows the text
    eng::Weak<eng::AnimationPlayer> animation;  ///< holds "show" and "fail"
    std::shared_ptr<eng::SoundEvent> _sfx_pop;  ///< posted by the default style (optional)

    /// Pops `text` (a translation key): the Fail style plays "fail", any other "show" with its sound.
    void set_text(const std::string& text, Style style = Style::Default);

protected:
    // See Node::_ready
    void _ready() override;
};
