/*
 * Routes a check box's pointer entry, presses and toggles to the shared feedback, reading its text
 * on entry.
 */
#include "game/modules/ui_factory/extended_check_box.h"

void ExtendedCheckBox::_ready() {
    CheckBox::_ready();
    mouse_entered.connect(this, [this] { speak_on_pointer_entry(*this, get_text()); });
}

void ExtendedCheckBox::_on_pressed() {
    press_feedback(*this);
}

void ExtendedCheckBox::_on_toggled(bool pressed) {
    toggle_feedback(*this, pressed);
}
