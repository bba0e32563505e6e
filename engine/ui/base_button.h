#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/button_group.h"
#include "engine/ui/control.h"

namespace eng {

/// What buttons share: a press by a finger (or ui_accept while focused) that counts when the finger lifts
/// over the button, a disabled state, a toggle mode and groups of toggles.
///
/// Signals: `button_down` when a finger goes down on it, `button_up` when it lifts (or slides off),
/// `pressed` when the press counts, `toggled` when a toggle's state changes (not by
/// `set_pressed_no_signal`).
class BaseButton : public Clones<BaseButton, Control> {
public:
    /// What the button shows now.
    enum class DrawMode : std::uint8_t { Normal, Pressed, Hover, Disabled, HoverPressed };
    /// Whether the press counts as the finger goes down or as it lifts.
    enum class ActionMode : std::uint8_t { Press, Release };

    BaseButton();
    /// Copies the button's fields; the copy joins the same group.
    BaseButton(const BaseButton& other);
    ~BaseButton() override;

    /// A disabled button takes no presses.
    bool is_disabled() const { return _disabled; }
    void set_disabled(bool disabled);
    /// Whether a press flips the pressed state.
    bool is_toggle_mode() const { return _toggle_mode; }
    void set_toggle_mode(bool toggle);
    /// The toggled state (or, for plain buttons, whether a finger holds it down).
    bool is_pressed() const { return _toggle_mode ? _pressed : _holding && _inside; }
    /// Sets the toggled state, emitting `toggled` when it changes.
    void set_pressed(bool pressed);
    /// Sets the toggled state without any signal.
    void set_pressed_no_signal(bool pressed);
    /// When the press counts.
    ActionMode get_action_mode() const { return _action_mode; }
    void set_action_mode(ActionMode mode) { _action_mode = mode; }
    /// The group this toggle belongs to, or null.
    const std::shared_ptr<ButtonGroup>& get_button_group() const { return _group; }
    void set_button_group(std::shared_ptr<ButtonGroup> group);
    /// What the button shows now.
    DrawMode get_draw_mode() const;

    /// The press counted.
    Signal<> pressed;
    /// A toggle's state changed by a press or `set_pressed`.
    Signal<bool> toggled;
    /// A finger went down on the button.
    Signal<> button_down;
    /// The finger lifted or left.
    Signal<> button_up;

protected:
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_pointer_cancelled
    void _pointer_cancelled() override;
    // See Control::_visibility_changed
    void _visibility_changed() override;
    /// After the press counted, before `pressed` is emitted.
    virtual void _on_pressed() {}
    /// After a toggle's state changed, before `toggled` is emitted.
    virtual void _on_toggled(bool /*pressed*/) {}

private:
    void activate();
    void change_toggle(bool pressed, bool emit);

    bool _disabled = false;
    bool _toggle_mode = false;
    bool _pressed = false;
    bool _holding = false;
    bool _inside = false;
    int _finger = -1;
    ActionMode _action_mode = ActionMode::Release;
    std::shared_ptr<ButtonGroup> _group;
};

}  // namespace eng
