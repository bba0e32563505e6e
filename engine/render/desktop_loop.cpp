#include "engine/render/desktop_loop.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/render/display_server.h"
#include "engine/render/gl_rendering_server.h"
#include "engine/render/rendering_server.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace eng {

namespace {
// A frame longer than this (a breakpoint, a dragged window) is stepped as this long.
constexpr double kMaxFrameSeconds = 0.25;
// The window a phone game opens with on a desktop: portrait, half of a 1080 by 1920 screen.
constexpr Vector2i kWindowSize{540, 960};
// The heap gives memory back to the kernel only when this much is free at its top, and grows by this much
// more than asked: above what a frame of the GL driver takes and frees (some 25 MB on Mesa's software
// rasteriser), so a frame neither returns it nor faults it in again.
constexpr int kHeapTrimThreshold = 256 << 20;
constexpr int kHeapTopPad = 64 << 20;
// Blocks up to this size come from the heap, not from mappings of their own that each free unmaps.
constexpr int kHeapMmapThreshold = 32 << 20;
}  // namespace

void set_desktop_heap() {
    mallopt(M_TRIM_THRESHOLD, kHeapTrimThreshold);
    mallopt(M_TOP_PAD, kHeapTopPad);
    mallopt(M_MMAP_THRESHOLD, kHeapMmapThreshold);
}

void fit_root_to_window(Window& root, Vector2i window_size) {
    root.set_content_scale_size(Viewport::BASE_SIZE);
    root.set_content_scale_mode(Window::ContentScaleMode::CanvasItems);
    root.set_content_scale_aspect(Window::ContentScaleAspect::Keep);
    root.set_size(window_size);
}

int run_desktop_loop(SceneTree& tree, std::optional<long> frames) {
    set_desktop_heap();
    DisplayServer& display = DisplayServer::get();
    if (!display.create_window("kv7", kWindowSize)) return 1;
    auto server = std::make_unique<GlRenderingServer>();
    if (!server->is_valid()) {
        server.reset();
        display.destroy_window();
        return 1;
    }
    RenderingServer::install(std::move(server));
    fit_root_to_window(*tree.get_root(), display.window_get_size());

    std::uint64_t last = Time::ticks_usec();
    for (long frame = 0; !tree.is_quitting() && (!frames || frame < *frames); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            display.handle_event(event);
            Input::feed_sdl_event(event);
            OS::feed_sdl_event(tree, event);
        }
        const std::uint64_t now = Time::ticks_usec();
        const double delta = std::min(kMaxFrameSeconds, static_cast<double>(now - last) / 1e6);
        last = now;
        tree.step(delta);
        display.swap_buffers();
        if (const int cap = display.get_max_fps(); cap > 0) {
            const std::uint64_t spent = Time::ticks_usec() - now;
            const std::uint64_t budget = 1'000'000u / static_cast<std::uint64_t>(cap);
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) / 1000u));
        }
    }

    RenderingServer::install(nullptr);
    display.destroy_window();
    return tree.get_exit_code();
}

}  // namespace eng
