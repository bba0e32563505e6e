/*
 * Makes a label take part in pointer handling and speak when the pointer enters it.
 */
#include "game/modules/ui_factory/extended_label.h"

#include "game/modules/ui_factory/extended_feedback.h"

ExtendedLabel::ExtendedLabel() {
    // The member's default does not reach the base label by itself, so it is applied here; the
    // other constructor delegates to this one for that.
    set_mouse_filter(_extended_mouse_filter);
}

ExtendedLabel::ExtendedLabel(std::string text) : ExtendedLabel() {
    set_text(std::move(text));
}

void ExtendedLabel::set_extended_mouse_filter(MouseFilter filter) {
    _extended_mouse_filter = filter;
    set_mouse_filter(filter);
}

void ExtendedLabel::_ready() {
    Label::_ready();
    mouse_entered.connect(this, [this] {
        if (!_tts_disabled) speak_translated(*this, _tts_custom_text.empty() ? get_text() : _tts_custom_text);
    });
}
