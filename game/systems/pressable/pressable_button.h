#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/sound_event.h"
#include "engine/core/signal.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/pressable/pressable_button_graphic.h"

/// A pressable that is a 3-D push button: momentary (its graphic is pressed while any finger is on it) or,
/// in `toggle_mode`, a toggle that each press flips. With `disallow_untogle` a toggle that is on ignores
/// presses and can only be turned off from code. Its graphic's area counts besides `pressable_area`.
class PressableButton : public eng::Clones<PressableButton, Pressable> {
public:
    /// The world button scene: a round momentary button with its graphic.
    static constexpr std::string_view SCENE_PATH = "res://systems/pressable/pressable_button";

    bool toggle_mode = false;       ///< presses toggle the button instead of holding it down
    bool disallow_untogle = false;  ///< in toggle mode, a button that is on ignores presses

    // Pressable Button Audio
    std::shared_ptr<eng::SoundEvent> _sfx_toggled_on;   ///< posted whenever `set_toggle` turns it on
    std::shared_ptr<eng::SoundEvent> _sfx_toggled_off;  ///< posted whenever `set_toggle` turns it off

    /// Gives `button` the round look of the world button scene, with its sounds: the scene of every
    /// subclass that looks like it.
    static void build_round(PressableButton& button);

    /// The button's look.
    PressableButtonGraphic* get_graphic() const { return _graphic.get(); }
    /// Sets the look; a different graphic runs `on_graphic_set`.
    void set_graphic(PressableButtonGraphic* graphic);
    /// Whether the toggle is on.
    bool is_toggled() const { return _is_toggled; }

    /// In toggle mode, turns the button on or off with its signal and sound.
    void set_toggle(bool toggled);
    /// In toggle mode, turns the button and its graphic on or off without `toggled_on`/`toggled_off` or
    /// sound.
    void set_toggle_no_signal(bool toggled);
    /// In toggle mode, flips the button with its signal and sound.
    void toggle();
    /// A different graphic was set; the base only logs it.
    virtual void on_graphic_set();

    /// `set_toggle` turned the button on.
    eng::Signal<> toggled_on;
    /// `set_toggle` turned the button off.
    eng::Signal<> toggled_off;
    /// The toggle state turned on, with or without a signal.
    eng::Signal<> graphic_toggled_on;
    /// The toggle state turned off, with or without a signal.
    eng::Signal<> graphic_toggled_off;

protected:
    // See Node::_ready
    void _ready() override;
    // See Pressable::_start_pressing
    void _start_pressing(const Player::Touch& touch) override;
    // See Pressable::_end_pressing
    void _end_pressing(const Player::Touch& touch) override;

    /// The toggle state; subclasses that set `toggle_mode` reset it when they become ready.
    bool _is_toggled = false;

private:
    eng::Weak<PressableButtonGraphic> _graphic;
};
