#include "engine/ui/sub_viewport_container.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"

namespace eng {

SubViewportContainer::SubViewportContainer() {
    set_mouse_filter(MouseFilter::Pass);
    child_order_changed.connect(this, [this] { _sub_viewports_valid = false; });
}

SubViewportContainer::SubViewportContainer(const SubViewportContainer& other)
    : Clones(other), _stretch(other._stretch) {
    child_order_changed.connect(this, [this] { _sub_viewports_valid = false; });
}

const std::vector<Weak<SubViewport>>& SubViewportContainer::sub_viewports() {
    if (!_sub_viewports_valid) {
        _sub_viewports.clear();
        for (int i = 0, n = get_child_count(); i < n; ++i)
            if (auto* viewport = dynamic_cast<SubViewport*>(get_child(i)))
                _sub_viewports.emplace_back(viewport);
        _sub_viewports_valid = true;
    }
    return _sub_viewports;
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

void SubViewportContainer::_gui_input(const InputEvent& event) {
    const Vector2 size = get_current_size();
    if (!event.is_pointer() || size.x <= 0 || size.y <= 0) return;
    // A handler may free a sub-viewport or the container itself, or change its children: the event goes to
    // the sub-viewports there were when it came. The first, most often the only one, is held apart, so that
    // an event allocates nothing.
    const std::vector<Weak<SubViewport>>& found = sub_viewports();
    if (found.empty()) return;
    const Weak<SubViewport> first = found.front();
    std::vector<Weak<SubViewport>> others;
    if (found.size() > 1) others.assign(found.begin() + 1, found.end());
    bool handled = false;
    auto push = [&](const Weak<SubViewport>& w) {
        SubViewport* viewport = w.get();
        if (!viewport || !viewport->is_inside_tree()) return;
        const Vector2 scale = viewport->get_size().to_vector2() / size;
        Gui::with_transformed(event, CanvasTransform::scaling(scale), [&](const InputEvent& mapped) {
            handled = viewport->get_tree()->push_viewport_input(*viewport, mapped) || handled;
        });
    };
    push(first);
    for (const Weak<SubViewport>& w : others) push(w);
    if (handled) accept_event();
}

void SubViewportContainer::_hover_changed() {
    if (is_hovered() || !get_gui()) return;
    for (Node* child : get_children())
        if (auto* viewport = dynamic_cast<SubViewport*>(child)) get_gui()->clear_hover(*viewport);
}

void SubViewportContainer::_resized() {
    fit_sub_viewports();
}

void SubViewportContainer::_ready() {
    fit_sub_viewports();
}

}  // namespace eng
