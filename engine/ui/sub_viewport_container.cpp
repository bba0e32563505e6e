#include "engine/ui/sub_viewport_container.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sub_viewport.h"

namespace eng {

SubViewportContainer::SubViewportContainer() {
    set_mouse_filter(MouseFilter::Pass);
}

void SubViewportContainer::set_stretch(bool stretch) {
    _stretch = stretch;
    fit_sub_viewports();
}

void SubViewportContainer::fit_sub_viewports() {
    if (!_stretch) return;
    const Vector2 size = get_current_size();
    const Vector2i pixels(std::max(1, static_cast<int>(std::lround(size.x))),
                          std::max(1, static_cast<int>(std::lround(size.y))));
    for (Node* child : get_children()) {
        if (auto* viewport = dynamic_cast<SubViewport*>(child)) viewport->set_size(pixels);
    }
}

void SubViewportContainer::_draw() {
    for (Node* child : get_children()) {
        if (auto* viewport = dynamic_cast<SubViewport*>(child)) {
            draw_texture_rect(viewport->get_texture(), Rect2(Vector2(), get_current_size()));
        }
    }
}

void SubViewportContainer::_resized() {
    fit_sub_viewports();
}

void SubViewportContainer::_ready() {
    fit_sub_viewports();
}

}  // namespace eng
