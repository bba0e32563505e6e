/*
 * Stops whatever pop is still running before the new text goes in, so each call starts its
 * animation afresh. A missing player or label skips only its own part.
 */
#include "game/systems/challenge/challenge_text_pop.h"

void ChallengeTextPop::_ready() {
    set_visible(false);
}

void ChallengeTextPop::set_text(const std::string& text, Style style) {
    eng::AnimationPlayer* player = animation.get();
    if (player) player->stop();
    if (eng::Label* label = text_label.get()) label->set_text(text);
    if (style == Style::Fail) {
        if (player) player->play("fail");
        return;
    }
    if (player) player->play("show");
    if (_sfx_pop) _sfx_pop->post(this);
}
