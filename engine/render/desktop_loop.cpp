#include "engine/render/desktop_loop.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/os.h"

namespace eng {

namespace {
// A frame longer than this (a breakpoint, a dragged window) is stepped as this long.
constexpr double kMaxFrameSeconds = 0.25;
}  // namespace

int run_desktop_loop(SceneTree& tree, std::optional<long> frames) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        push_error(str("Cannot start the window system: ", SDL_GetError()));
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("kv7", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        push_error(str("Cannot open the window: ", SDL_GetError()));
        SDL_Quit();
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        push_error(str("Cannot create the OpenGL context: ", SDL_GetError()));
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(1);

    std::uint64_t last = Time::ticks_usec();
    for (long frame = 0; !tree.is_quitting() && (!frames || frame < *frames); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Input::feed_sdl_event(event);
            OS::feed_sdl_event(tree, event);
        }
        std::uint64_t now = Time::ticks_usec();
        double delta = std::min(kMaxFrameSeconds, static_cast<double>(now - last) / 1e6);
        last = now;
        tree.step(delta);
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        glViewport(0, 0, width, height);
        glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return tree.get_exit_code();
}

}  // namespace eng
