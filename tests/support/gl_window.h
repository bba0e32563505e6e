#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/display_server.h"
#include "engine/render/gl_rendering_server.h"
#include "engine/render/rendering_server.h"
#include "tests/support/pinned_libraries.h"

// A suite's tests drawing with the GL back-end into a hidden window of `size` (under Xvfb and Mesa in CI):
// call from SetUpTestSuite, and `close_gl_window` from TearDownTestSuite.
inline void open_gl_window(eng::Vector2i size) {
    ASSERT_TRUE(eng::DisplayServer::get().create_window("kv7 tests", size, true));
    auto server = std::make_unique<eng::GlRenderingServer>();
    ASSERT_TRUE(server->is_valid());
    eng::RenderingServer::install(std::move(server));
    pin_loaded_libraries();
}

inline void close_gl_window() {
    eng::RenderingServer::install(nullptr);
    eng::DisplayServer::get().destroy_window();
}
