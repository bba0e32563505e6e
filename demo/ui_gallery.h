#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace demo {

/// Path of the widget gallery: every interface control on one scrolling page (`kv7 --scene …`).
inline constexpr std::string_view UI_GALLERY_SCENE = "res://tests/ui_gallery";

/// Builds the widget gallery.
std::unique_ptr<eng::Node> build_ui_gallery();

}  // namespace demo
