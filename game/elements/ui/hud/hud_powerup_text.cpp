/*
 * Shows the control with a text and two tints, restarts the animation player on the clip chosen by
 * the mode, and hides the control when that clip reports its end.
 */
#include "game/elements/ui/hud/hud_powerup_text.h"

#include "game/systems/ui/tint_controls.h"

namespace {

constexpr const char* RESET = "RESET";

}  // namespace

void HUDPowerupText::_connect_scene() {
    if (eng::AnimationPlayer* animation = _animation.get())
        animation->animation_finished.connect(this, &HUDPowerupText::on_animation_finished);
}

void HUDPowerupText::_ready() {
    hide();
}

void HUDPowerupText::play_text(const std::string& text, eng::Color fg_color, eng::Color bg_color, Mode mode) {
    show();
    if (eng::Label* label = _text_label.get()) label->set_text(text);
    tint_controls(_to_set_color_fg, fg_color);
    tint_controls(_to_set_color_bg, bg_color);
    eng::AnimationPlayer* animation = _animation.get();
    if (!animation) return;
    animation->stop();
    animation->play(RESET);
    animation->play(mode == Mode::WeaponChange ? "weapon_change" : "weapon_powerup");
}

void HUDPowerupText::on_animation_finished(const std::string& name) {
    // The end of RESET is ignored: hiding on it would take away the text play_text has just shown.
    if (name != RESET) hide();
}
