#pragma once

#include "engine/ui/box_container.h"

namespace eng {

/// A box container that lines its children up in a row (theme type "HBoxContainer").
class HBoxContainer : public Clones<HBoxContainer, BoxContainer> {
public:
    HBoxContainer() : Clones(false) {}

protected:
    // See Control::_theme_types
    std::span<const std::string_view> _theme_types() const override {
        static constexpr std::string_view types[] = {"HBoxContainer", "BoxContainer", "Control"};
        return types;
    }
};

}  // namespace eng
