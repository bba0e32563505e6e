/*
 * Keeps one SDL window with its OpenGL context, and a cache of the window's size, position and
 * mode that answers queries with or without a window. Setters store what they are given and pass
 * it to SDL when a window is open; full-screen and vsync modes chosen earlier are applied as the
 * window opens. Changes made from outside arrive through handle_event, so the event loop has to
 * feed it. Size changes pass through set_cached_size, which is where window_resized is emitted.
 */
#include "engine/render/display_server.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

namespace {

SDL_Window* sdl(void* window) {
    return static_cast<SDL_Window*>(window);
}

// Windowed, minimised and maximised modes need no full-screen flag, so they share the 0.
Uint32 fullscreen_flags(DisplayServer::WindowMode mode) {
    switch (mode) {
        case DisplayServer::WindowMode::Fullscreen:
            return SDL_WINDOW_FULLSCREEN_DESKTOP;
        case DisplayServer::WindowMode::ExclusiveFullscreen:
            return SDL_WINDOW_FULLSCREEN;
        default:
            return 0;
    }
}

// SDL's values: 0 swaps at once, 1 waits for the vertical retrace, and -1 waits too but swaps
// immediately when the retrace was already missed.
int swap_interval(DisplayServer::VSyncMode mode) {
    switch (mode) {
        case DisplayServer::VSyncMode::Disabled:
            return 0;
        case DisplayServer::VSyncMode::Adaptive:
            return -1;
        case DisplayServer::VSyncMode::Enabled:
            break;
    }
    return 1;
}

}  // namespace

Vector2i fit_window_size(Vector2i size, Vector2i room) {
    if (room.x <= 0 || room.y <= 0 || (size.x <= room.x && size.y <= room.y)) return size;
    // The tighter axis sets the scale for both. For example, 540 by 960 in a room of 1280 by 720
    // gives min(2.37, 0.75) = 0.75, so 405 by 720. The max below keeps a very thin size from
    // truncating to 0.
    const double s = std::min(double(room.x) / size.x, double(room.y) / size.y);
    return {std::max(1, int(size.x * s)), std::max(1, int(size.y * s))};
}

// Built on the first call and kept until the process exits.
DisplayServer& DisplayServer::get() {
    static DisplayServer server;
    return server;
}

bool DisplayServer::create_window(const std::string& title, Vector2i size, bool hidden) {
    assert(!_window && "the window is open already");
    // SDL counts subsystem starts, so each failure path below, like destroy_window, has to pair
    // this one with a quit of the same flags.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        push_error(str("Cannot start the window system: ", SDL_GetError()));
        return false;
    }
    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    flags |= fullscreen_flags(_mode);
    // A window taller than the screen would open with its top and bottom off it.
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = fit_window_size(size, {usable.w, usable.h});
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, flags);
    if (!window) {
        push_error(str("Cannot open the window: ", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        push_error(str("Cannot create the OpenGL 3.3 context: ", SDL_GetError()));
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // The members are set only once both window and context exist, so a failed attempt leaves
    // has_window false and can be repeated.
    _window = window;
    _context = context;
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
    // current; a mode chosen earlier could only be stored until now.
    SDL_GL_SetSwapInterval(swap_interval(_vsync));
    int w = 0;
    int h = 0;
    // On a high-DPI screen the drawable can have more pixels than the size asked for: 400 by 300
    // at a scale of 2 gives 800 by 600.
    SDL_GL_GetDrawableSize(window, &w, &h);
    set_cached_size({w, h});
    SDL_GetWindowPosition(window, &_position.x, &_position.y);
    return true;
}

void DisplayServer::destroy_window() {
    // Makes a second call, or one without a window, do nothing. After closing, the last size,
    // position and mode stay cached.
    if (!_window) return;
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(sdl(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _window = nullptr;
    _context = nullptr;
}

void DisplayServer::swap_buffers() {
    if (_window) SDL_GL_SwapWindow(sdl(_window));
}

void DisplayServer::handle_event(const SDL_Event& event) {
    if (!_window || event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(sdl(_window)))
        return;
    switch (event.window.event) {
        // SDL sends this for resizes by the user and by the program alike. The drawable size is
        // asked for because the event carries window units, not pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int w = 0;
            int h = 0;
            SDL_GL_GetDrawableSize(sdl(_window), &w, &h);
            set_cached_size({w, h});
            break;
        }
        case SDL_WINDOWEVENT_MOVED:
            _position = {event.window.data1, event.window.data2};
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _mode = WindowMode::Minimized;
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            _mode = WindowMode::Maximized;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // Only minimising and maximising are undone here; a restore event that arrives in a
            // full-screen mode leaves that mode in place.
            if (_mode == WindowMode::Minimized || _mode == WindowMode::Maximized)
                _mode = WindowMode::Windowed;
            break;
        default:
            break;
    }
}

Vector2i DisplayServer::window_get_size() const {
    return _size;
}

void DisplayServer::window_set_size(Vector2i size) {
    if (size.x <= 0 || size.y <= 0) {
        push_error(str("Window size ", size, " must be positive."));
        return;
    }
    if (!_window) {
        set_cached_size(size);
        return;
    }
    SDL_SetWindowSize(sdl(_window), size.x, size.y);
    // The window system may grant another size than the one asked for, so the real one is read
    // back. A later size event with the same values emits nothing more.
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(sdl(_window), &w, &h);
    set_cached_size({w, h});
}

Vector2i DisplayServer::window_get_size_with_decorations() const {
    if (!_window) return _size;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // Not every platform can tell the border sizes; the size without them is the fallback.
    if (SDL_GetWindowBordersSize(sdl(_window), &top, &left, &bottom, &right) != 0) return _size;
    return {_size.x + left + right, _size.y + top + bottom};
}

Vector2i DisplayServer::window_get_position() const {
    return _position;
}

void DisplayServer::window_set_position(Vector2i position) {
    _position = position;
    if (_window) SDL_SetWindowPosition(sdl(_window), position.x, position.y);
}

void DisplayServer::window_set_mode(WindowMode mode) {
    if (_window) {
        SDL_Window* w = sdl(_window);
        switch (mode) {
            case WindowMode::Minimized:
                SDL_MinimizeWindow(w);
                break;
            case WindowMode::Maximized:
                // Full screen is left first, so that the ordinary window is what gets maximised.
                SDL_SetWindowFullscreen(w, 0);
                SDL_MaximizeWindow(w);
                break;
            case WindowMode::Windowed:
                SDL_SetWindowFullscreen(w, 0);
                SDL_RestoreWindow(w);
                break;
            case WindowMode::Fullscreen:
            case WindowMode::ExclusiveFullscreen:
                if (SDL_SetWindowFullscreen(w, fullscreen_flags(mode)) != 0)
                    push_warning(str("Cannot switch to full screen: ", SDL_GetError()));
                break;
        }
        // A mode switch can change the drawable at once, so the size is refreshed without waiting
        // for the event.
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(w, &width, &height);
        set_cached_size({width, height});
    }
    _mode = mode;
}

void DisplayServer::window_set_title(const std::string& title) {
    if (_window) SDL_SetWindowTitle(sdl(_window), title.c_str());
}

void DisplayServer::window_set_vsync_mode(VSyncMode mode) {
    _vsync = mode;
    // Without a window the mode is only remembered, and create_window applies it.
    if (!_window) return;
    // Adaptive sync is not everywhere; plain sync is the next best.
    if (SDL_GL_SetSwapInterval(swap_interval(mode)) != 0 && mode == VSyncMode::Adaptive)
        SDL_GL_SetSwapInterval(1);
}

Vector2i DisplayServer::screen_get_size() const {
    if (!_window) return _size;
    SDL_DisplayMode display;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(sdl(_window)), &display) != 0) return _size;
    return {display.w, display.h};
}

Rect2i DisplayServer::get_display_safe_area() const {
    if (_simulated_safe_area) return *_simulated_safe_area;
    return Rect2i(_position, _size);
}

std::vector<Rect2i> DisplayServer::get_display_cutouts() const {
    return _simulated_cutouts;
}

// Averages over at least a second of frames, so the rate is 0 until the first second is full. The
// last frame usually overshoots, hence the division by the true time: three frames of 0.4 s give 3
// / 1.2 = 2.5.
void DisplayServer::count_frame(double real_seconds) {
    _fps_time += real_seconds;
    ++_fps_frames;
    if (_fps_time >= 1.0) {
        _fps = _fps_frames / _fps_time;
        _fps_time = 0.0;
        _fps_frames = 0;
    }
}

// The size goes last, so listeners to window_resized see the other settings already reset. Their
// connections are kept.
void DisplayServer::reset(Vector2i size) {
    assert(!_window && "reset is for runs without a window");
    _position = Vector2i();
    _mode = WindowMode::Windowed;
    _vsync = VSyncMode::Enabled;
    _simulated_safe_area.reset();
    _simulated_cutouts.clear();
    _max_fps = 0;
    _fps = 0.0;
    _fps_time = 0.0;
    _fps_frames = 0;
    set_cached_size(size);
}

// Stores the size before emitting, so a listener that calls window_get_size gets the new one; an
// unchanged size emits nothing.
void DisplayServer::set_cached_size(Vector2i size) {
    if (size == _size) return;
    _size = size;
    window_resized.emit(size);
}

}  // namespace eng
