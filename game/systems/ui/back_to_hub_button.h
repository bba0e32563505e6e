#pragma once

#include <string_view>

#include "engine/ui/button.h"

/// A button that opens the hub, without a transition.
class BackToHubButton : public eng::Clones<BackToHubButton, eng::Button> {
public:
    /// The hub's level description.
    static constexpr std::string_view LVL_INFO_HUB = "res://elements/levels/lvl_info_hub";

protected:
    // See Node::_ready
    void _ready() override;

private:
    void go_to_hub();
};
