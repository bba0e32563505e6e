/*
 * Turns touches, drags and ui_accept into button signals and toggle changes. _gui_input tracks one
 * finger at a time and calls activate when the press counts; activate flips a toggle through
 * change_toggle, which also releases the other members of its group. Handlers may destroy the
 * button while it emits, so activate and _gui_input check a Weak pointer before going on.
 */
#include "engine/ui/base_button.h"

#include "engine/events/input_event.h"

namespace eng {

BaseButton::BaseButton() {
    set_focus_mode(FocusMode::All);
}

BaseButton::BaseButton(const BaseButton& other)
    : Clones(other),
      _disabled(other._disabled),
      _toggle_mode(other._toggle_mode),
      _pressed(other._pressed),
      _action_mode(other._action_mode) {
    // Joins through the setter so that the group lists the copy too. The finger state is not
    // copied, so the copy starts unheld.
    set_button_group(other._group);
}

BaseButton::~BaseButton() {
    // The group lists its buttons by raw pointer, so a destroyed one must leave it.
    if (_group) _group->remove(this);
}

void BaseButton::set_disabled(bool disabled) {
    if (_disabled == disabled) return;
    _disabled = disabled;
    // _gui_input ignores a disabled button, so the finger's lift would go unseen and the press
    // would stay held.
    if (disabled) _pointer_cancelled();
}

void BaseButton::set_toggle_mode(bool toggle) {
    _toggle_mode = toggle;
    if (!toggle) _pressed = false;
}

void BaseButton::set_button_group(std::shared_ptr<ButtonGroup> group) {
    if (_group == group) return;
    if (_group) _group->remove(this);
    _group = std::move(group);
    if (_group) _group->add(this);
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (_disabled) return DrawMode::Disabled;
    const bool down = (_toggle_mode && _pressed) || (_holding && _inside);
    if (down) return is_hovered() ? DrawMode::HoverPressed : DrawMode::Pressed;
    return is_hovered() ? DrawMode::Hover : DrawMode::Normal;
}

void BaseButton::change_toggle(bool pressed_now, bool emit) {
    if (_pressed == pressed_now) return;
    // Set before the others are released, so with A down and B pressed, A emits toggled(false)
    // before B emits toggled(true). Releasing A does not recurse further, as only a button going
    // down walks the group.
    _pressed = pressed_now;
    if (_pressed && _group) {
        // The others go up first, so `toggled` handlers see one pressed member at most.
        for (BaseButton* other : _group->get_buttons())
            if (other != this && other->_pressed) other->change_toggle(false, emit);
    }
    if (!emit) return;
    _on_toggled(_pressed);
    toggled.emit(_pressed);
}

void BaseButton::set_pressed(bool pressed_now) {
    if (!_toggle_mode) return;
    change_toggle(pressed_now, true);
}

void BaseButton::set_pressed_no_signal(bool pressed_now) {
    if (!_toggle_mode) return;
    change_toggle(pressed_now, false);
}

// The press counts: a toggle flips (a grouped one that is down stays down unless the group allows
// releasing it), then `pressed` goes out.
void BaseButton::activate() {
    Weak<BaseButton> alive = this;
    if (_toggle_mode) {
        const bool keep = _pressed && _group && !_group->is_allow_unpress();
        if (!keep) change_toggle(!_pressed, true);
    }
    if (!alive.get()) return;
    _on_pressed();
    if (!alive.get()) return;
    pressed.emit();
    if (alive.get() && _group) _group->pressed.emit(this);
}

void BaseButton::_gui_input(const InputEvent& event) {
    if (_disabled) return;
    if (const auto* touch = event.as<InputEventScreenTouch>()) {
        // While one finger holds the button, further fingers are ignored.
        if (touch->pressed && _finger < 0) {
            _finger = touch->index;
            _holding = true;
            _inside = true;
            accept_event();
            Weak<BaseButton> alive = this;
            button_down.emit();
            if (alive.get() && _action_mode == ActionMode::Press) activate();
        } else if (!touch->pressed && touch->index == _finger) {
            const bool counts = _inside && _action_mode == ActionMode::Release && !touch->canceled;
            // Cleared before button_up goes out, so a handler that disables or hides the button
            // does not cause a second button_up.
            _finger = -1;
            _holding = false;
            accept_event();
            Weak<BaseButton> alive = this;
            button_up.emit();
            if (alive.get() && counts) activate();
        }
        return;
    }
    if (const auto* drag = event.as<InputEventScreenDrag>()) {
        if (drag->index == _finger) {
            // Sliding off keeps the finger tracked, so sliding back on lets the lift count again.
            _inside = has_point(drag->position);
            accept_event();
        }
        return;
    }
    // This path counts at once in either action mode, without button_down or button_up.
    if (event.is_action_pressed("ui_accept") && has_focus()) {
        accept_event();
        activate();
    }
}

// Ends a held press without activating, so neither `pressed` nor a toggle change follows.
void BaseButton::_pointer_cancelled() {
    if (_finger < 0) return;
    _finger = -1;
    _holding = false;
    button_up.emit();
}

void BaseButton::_visibility_changed() {
    if (!is_visible()) _pointer_cancelled();
}

}  // namespace eng
