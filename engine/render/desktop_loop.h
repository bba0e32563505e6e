#pragma once

#include <optional>

#include "engine/scene/scene_tree.h"

namespace eng {

/// Opens the desktop window and runs the tree in real time until it quits or the window closes
/// (or `frames` frames have run). Returns the exit code.
int run_desktop_loop(SceneTree& tree, std::optional<long> frames);

}  // namespace eng
