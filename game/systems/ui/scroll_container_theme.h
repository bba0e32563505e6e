#pragma once

#include <string>

#include "engine/ui/scroll_container.h"

/// A scroll container whose two scroll bars take named theme variations when it becomes ready.
class ScrollContainerTheme : public eng::Clones<ScrollContainerTheme, eng::ScrollContainer> {
public:
    std::string _v_scroll_bar_theme;  ///< variation of the vertical bar
    std::string _h_scroll_bar_theme;  ///< variation of the horizontal bar

protected:
    // See Node::_ready
    void _ready() override;
};
