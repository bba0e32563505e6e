#pragma once

#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "game/modules/ui_factory/extended_feedback.h"

/// A button that speaks its text (or its custom hover text) when the pointer enters it and plays its
/// interface sounds when pressed or toggled. Buttons that add to a press override `_on_pressed` and call
/// this one's.
class ExtendedButton : public eng::Clones<ExtendedButton, eng::Button>, public ExtendedFeedback {
public:
    ExtendedButton() = default;
    /// A button showing `text`.
    explicit ExtendedButton(std::string text) : Clones(std::move(text)) {}

    /// Draws the icon in `color` in every state of the button.
    void set_button_icon_fixed_color(eng::Color color);

protected:
    // See Node::_ready
    void _ready() override;
    // See BaseButton::_on_pressed
    void _on_pressed() override;
    // See BaseButton::_on_toggled
    void _on_toggled(bool pressed) override;
};
