#pragma once

#include "engine/ui/check_box.h"
#include "game/modules/ui_factory/extended_feedback.h"

/// A check box that speaks its text (or its custom hover text) when the pointer enters it, and says or
/// sounds whether it was turned on or off.
class ExtendedCheckBox : public eng::Clones<ExtendedCheckBox, eng::CheckBox>, public ExtendedFeedback {
public:
    ExtendedCheckBox() = default;
    /// A check box showing `text`.
    explicit ExtendedCheckBox(std::string text) : Clones(std::move(text)) {}

protected:
    // See Node::_ready
    void _ready() override;
    // See BaseButton::_on_pressed
    void _on_pressed() override;
    // See BaseButton::_on_toggled
    void _on_toggled(bool pressed) override;
};
