#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/ui/style_box_flat.h"

/// The rounded, padded panel that speech bubbles, chat lines and the chat phone are drawn with.
inline std::shared_ptr<eng::StyleBoxFlat> text_flow_panel_box(eng::Color color, float corner, float padding) {
    auto box = std::make_shared<eng::StyleBoxFlat>(color);
    box->set_corner_radius(corner);
    box->set_content_margin_all(padding);
    return box;
}
