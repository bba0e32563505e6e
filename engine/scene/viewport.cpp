/*
 * Resolves which 3-D world a viewport uses and maps window pixels into the visible rectangle of a
 * content-scaled window. The size and scale setters ignore unchanged values and store a new one
 * before emitting size_changed. Both rectangles are computed on demand from the same size, mode
 * and aspect, so they can't fall out of step.
 */
#include "engine/scene/viewport.h"

#include <algorithm>

namespace eng {

World3D* Viewport::get_world_3d() const {
    if (_own_world) {
        if (!_world) _world = std::make_shared<World3D>();
        return _world.get();
    }
    Node* parent = get_parent();
    Viewport* above = parent ? parent->get_viewport() : nullptr;
    return above ? above->get_world_3d() : nullptr;
}

void Viewport::set_size(Vector2i size) {
    if (size == _size) return;
    _size = size;
    size_changed.emit();
}

void Viewport::set_use_own_world_3d(bool own) {
    _own_world = own;
    // Turning this on again later makes a fresh world at the next get_world_3d.
    if (!own) _world.reset();
}

bool Window::scaled() const {
    return _content_mode != ContentScaleMode::Disabled && _content_size.x > 0 && _content_size.y > 0;
}

void Window::set_content_scale_size(Vector2i size) {
    if (size == _content_size) return;
    _content_size = size;
    size_changed.emit();
}

void Window::set_content_scale_mode(ContentScaleMode mode) {
    if (mode == _content_mode) return;
    _content_mode = mode;
    size_changed.emit();
}

void Window::set_content_scale_aspect(ContentScaleAspect aspect) {
    if (aspect == _content_aspect) return;
    _content_aspect = aspect;
    size_changed.emit();
}

Rect2 Window::get_visible_rect() const {
    const Vector2 window = get_size().to_vector2();
    if (!scaled()) return Rect2(Vector2(), window);
    const Vector2 base = _content_size.to_vector2();
    if (_content_aspect != ContentScaleAspect::Expand || window.x <= 0 || window.y <= 0)
        return Rect2(Vector2(), base);
    // A 1440x1920 window over a 720x1280 base gives s = min(2, 1.5) = 1.5, so 960x1280 is visible.
    const float s = std::min(window.x / base.x, window.y / base.y);
    return Rect2(Vector2(), window / s);
}

Rect2 Window::get_stretch_rect() const {
    const Vector2 window = get_size().to_vector2();
    if (!scaled() || _content_aspect != ContentScaleAspect::Keep) return Rect2(Vector2(), window);
    const Vector2 base = _content_size.to_vector2();
    const float s = std::min(window.x / base.x, window.y / base.y);
    const Vector2 shown = base * s;
    // The same window under Keep shows 1080x1920 at x = 180, leaving a 180-pixel bar on either
    // side.
    return Rect2((window - shown) * 0.5f, shown);
}

Vector2 Window::window_to_viewport(Vector2 window_point) const {
    const Rect2 stretch = get_stretch_rect();
    const Vector2 visible = get_visible_rect().size;
    // An empty stretch rectangle would divide by zero below.
    if (stretch.size.x <= 0 || stretch.size.y <= 0) return window_point;
    return (window_point - stretch.position) * visible / stretch.size;
}

}  // namespace eng
