#pragma once

#include "engine/ui/container.h"

namespace eng {

/// A container that keeps every child at its minimum size in its middle.
class CenterContainer : public Clones<CenterContainer, Container> {
public:
    CenterContainer() = default;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Container::_sort_children
    void _sort_children() override;
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override;
};

}  // namespace eng
