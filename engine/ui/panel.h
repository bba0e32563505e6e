#pragma once

#include "engine/ui/control.h"

namespace eng {

/// A control that draws the theme's "panel" style box over its rectangle and takes the pointer.
class Panel : public Clones<Panel, Control> {
public:
    Panel() = default;

protected:
    // See Control::_draw
    void _draw() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;
};

}  // namespace eng
