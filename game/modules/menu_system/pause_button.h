#pragma once

#include <string>

#include "engine/ui/button.h"

/// A button that opens the global pause menu; scenes may place it wherever the game wants one.
class PauseButton : public eng::Clones<PauseButton, eng::Button> {
public:
    PauseButton() = default;
    /// A pause button showing `text`.
    explicit PauseButton(std::string text) : Clones(std::move(text)) {}

protected:
    // See BaseButton::_on_pressed
    void _on_pressed() override;
};
