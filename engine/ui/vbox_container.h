#pragma once

#include "engine/ui/box_container.h"

namespace eng {

/// A box container that lines its children up in a column (theme type "VBoxContainer").
class VBoxContainer : public Clones<VBoxContainer, BoxContainer> {
public:
    VBoxContainer() : Clones(true) {}

protected:
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override {
        static constexpr std::string_view types[] = {"VBoxContainer", "BoxContainer", "Control"};
        return types;
    }
};

}  // namespace eng
