#pragma once

#include "engine/ui/check_box.h"

namespace eng {

/// A toggle button drawn as a sliding switch before its text (theme type "CheckButton", then "Button").
class CheckButton : public Clones<CheckButton, CheckBox> {
public:
    CheckButton() = default;
    /// A switch with a text.
    explicit CheckButton(std::string text) : Clones(std::move(text)) {}

protected:
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;
};

}  // namespace eng
