/*
 * Routes a button's pointer entry, presses and toggles to the shared feedback, which tells the
 * last two apart by toggle mode.
 */
#include "game/modules/ui_factory/extended_button.h"

#include <string_view>

void ExtendedButton::set_button_icon_fixed_color(eng::Color color) {
    for (std::string_view state : {"icon_normal_color", "icon_focus_color", "icon_hover_color",
                                   "icon_disabled_color", "icon_hover_pressed_color", "icon_pressed_color"})
        add_theme_color_override(state, color);
}

void ExtendedButton::_ready() {
    Button::_ready();
    // The text is read at the time of entry, so later changes to it are spoken.
    mouse_entered.connect(this, [this] { speak_on_pointer_entry(*this, get_text()); });
}

void ExtendedButton::_on_pressed() {
    press_feedback(*this);
}

void ExtendedButton::_on_toggled(bool pressed) {
    toggle_feedback(*this, pressed);
}
