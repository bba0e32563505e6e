#pragma once

#include <optional>

#include "engine/scene/scene_tree.h"

namespace eng {

/// Sets the C library's heap up for the desktop build: freed memory stays mapped for the next frame
/// instead of going back to the kernel, since the GL driver frees and takes again megabytes every frame.
/// The window loop does it on start; headless runs keep the library's thrifty defaults.
void set_desktop_heap();

/// Opens the desktop window and runs the tree in real time until it quits or the window closes
/// (or `frames` frames have run). Returns the exit code.
int run_desktop_loop(SceneTree& tree, std::optional<long> frames);

}  // namespace eng
