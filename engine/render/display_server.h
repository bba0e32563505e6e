#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/rect2.h"
#include "engine/math/vector2.h"

union SDL_Event;

namespace eng {

/// `size` scaled down to fit inside `room`, keeping its proportions (unchanged when it fits or the room is
/// unknown); never below 1 by 1.
Vector2i fit_window_size(Vector2i size, Vector2i room);

/// The process's window and screen. With no window open (tests, `--headless`) it answers from configured
/// values: a window of `reset`'s size at (0, 0) that is also the whole screen, the window as the safe
/// area and no display cutouts. With a window (`create_window`) the answers come from SDL; on desktop the
/// safe area is the window and there are no cutouts, unless simulated ones are set (to imitate a phone).
/// All sizes and rectangles are in window pixels; the safe area and cutouts are in the coordinates of
/// `window_get_position`.
class DisplayServer {
public:
    /// How the window covers the screen.
    enum class WindowMode : std::uint8_t { Windowed, Minimized, Maximized, Fullscreen, ExclusiveFullscreen };
    /// How buffer swaps wait for the display.
    enum class VSyncMode : std::uint8_t { Disabled, Enabled, Adaptive };

    /// The one display server of the process.
    static DisplayServer& get();

    /// Opens the window with an OpenGL 3.3 core context current on this thread; false (with an error)
    /// when that fails. A size larger than the screen's usable area is fitted into it, proportions kept. A
    /// hidden window still renders (tests draw off screen with it).
    bool create_window(const std::string& title, Vector2i size, bool hidden = false);
    /// Closes the window and its context; answers go back to the configured values.
    void destroy_window();
    /// Whether a window is open.
    bool has_window() const { return _window != nullptr; }
    /// Shows the frame drawn into the window.
    void swap_buffers();
    /// Takes the window events (resizes, mode changes) of one SDL event.
    void handle_event(const SDL_Event& event);

    /// The drawable size of the window in pixels.
    Vector2i window_get_size() const;
    /// Asks for a new window size (emits `window_resized` once it changed).
    void window_set_size(Vector2i size);
    /// The window's size with its frame and title bar.
    Vector2i window_get_size_with_decorations() const;
    /// The window's top-left corner on the screen.
    Vector2i window_get_position() const;
    void window_set_position(Vector2i position);
    /// How the window covers the screen.
    WindowMode window_get_mode() const { return _mode; }
    void window_set_mode(WindowMode mode);
    /// The title bar text.
    void window_set_title(const std::string& title);
    /// Swap synchronisation (enabled by default).
    VSyncMode window_get_vsync_mode() const { return _vsync; }
    void window_set_vsync_mode(VSyncMode mode);
    /// The size of the screen the window is on.
    Vector2i screen_get_size() const;

    /// The part of the screen that nothing covers (status bars, rounded corners).
    Rect2i get_display_safe_area() const;
    /// Rectangles the display cannot show (camera notches); none on desktop.
    std::vector<Rect2i> get_display_cutouts() const;
    /// Replaces the safe area answer (nullopt goes back to the real one).
    void set_simulated_safe_area(std::optional<Rect2i> area) { _simulated_safe_area = area; }
    /// Replaces the cutouts answer.
    void set_simulated_cutouts(std::vector<Rect2i> cutouts) { _simulated_cutouts = std::move(cutouts); }

    /// Most frames drawn a second; 0 for no cap. The desktop loop waits out the rest of each frame.
    int get_max_fps() const { return _max_fps; }
    void set_max_fps(int fps) { _max_fps = fps < 0 ? 0 : fps; }
    /// Frames per second over the last whole second of frames.
    double get_frames_per_second() const { return _fps; }
    /// Counts one frame that took `real_seconds` (the render service calls it every frame).
    void count_frame(double real_seconds);

    /// Forgets every setting and simulation and answers as a closed `size` window (tests start from here).
    void reset(Vector2i size = Vector2i(720, 1280));

    /// Emitted when the window size changes, with the new size.
    Signal<Vector2i> window_resized;

private:
    DisplayServer() = default;
    void set_cached_size(Vector2i size);

    void* _window = nullptr;   // SDL_Window
    void* _context = nullptr;  // SDL_GLContext
    Vector2i _size{720, 1280};
    Vector2i _position;
    WindowMode _mode = WindowMode::Windowed;
    VSyncMode _vsync = VSyncMode::Enabled;
    std::optional<Rect2i> _simulated_safe_area;
    std::vector<Rect2i> _simulated_cutouts;
    int _max_fps = 0;
    double _fps = 0.0;
    double _fps_time = 0.0;
    int _fps_frames = 0;
};

}  // namespace eng
