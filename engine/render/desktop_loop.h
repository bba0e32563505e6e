#pragma once

#include <optional>

#include "engine/math/vector2.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace eng {

/// Sets the C library's heap up for the desktop build: freed memory stays mapped for the next frame
/// instead of going back to the kernel, since the GL driver frees and takes again megabytes every frame.
/// The window loop does it on start; headless runs keep the library's thrifty defaults.
void set_desktop_heap();

/// Fits the tree's root to a desktop window of `window_size` pixels: the interface and cameras work at the
/// base resolution whatever the window is (a smaller screen, a resize), and the picture is scaled to the
/// window with its proportions kept.
void fit_root_to_window(Window& root, Vector2i window_size);

/// Opens the desktop window and runs the tree in real time until it quits or the window closes
/// (or `frames` frames have run). Returns the exit code.
int run_desktop_loop(SceneTree& tree, std::optional<long> frames);

}  // namespace eng
