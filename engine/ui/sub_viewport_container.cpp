#include "engine/ui/sub_viewport_container.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"

namespace eng {

namespace {

// Hands a pointer event that reached a container of `size` on into `viewport`, mapped onto its pixels; true
// when it was handled there.
bool push_into(SubViewport* viewport, const InputEvent& event, Vector2 size) {
    if (!viewport || !viewport->is_inside_tree()) return false;
    const Vector2 scale = viewport->get_size().to_vector2() / size;
    bool handled = false;
    Gui::with_transformed(event, CanvasTransform::scaling(scale), [&](const InputEvent& mapped) {
        handled = viewport->get_tree()->push_viewport_input(*viewport, mapped);
    });
    return handled;
}

}  // namespace

SubViewportContainer::SubViewportContainer() {
    set_mouse_filter(MouseFilter::Pass);
    child_order_changed.connect(this, [this] { _sub_viewports_valid = false; });
}

SubViewportContainer::SubViewportContainer(const SubViewportContainer& other)
    : Clones(other), _stretch(other._stretch) {
    child_order_changed.connect(this, [this] { _sub_viewports_valid = false; });
}

void SubViewportContainer::find_sub_viewports() {
    _sub_viewports.clear();
    for (int i = 0, n = get_child_count(); i < n; ++i)
        if (auto* viewport = dynamic_cast<SubViewport*>(get_child(i))) _sub_viewports.emplace_back(viewport);
    _sub_viewports_valid = true;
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
    // the sub-viewports there were when it came. The first, most often the only one, is read before any
    // handler runs, so that an event allocates nothing.
    const std::vector<Weak<SubViewport>>& found = sub_viewports();
    if (found.empty()) return;
    bool handled = false;
    if (found.size() == 1) {
        handled = push_into(found.front().get(), event, size);
    } else {
        const std::vector<Weak<SubViewport>> all = found;
        for (const Weak<SubViewport>& w : all) handled = push_into(w.get(), event, size) || handled;
    }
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
