/*
 * Switches the parent's process mode as the box enters or leaves view.
 */
#include "engine/render/visible_on_screen_enabler_3d.h"

namespace eng {

namespace {

Node::ProcessMode process_mode_of(VisibleOnScreenEnabler3D::EnableMode mode) {
    switch (mode) {
        case VisibleOnScreenEnabler3D::EnableMode::Always:
            return Node::ProcessMode::Always;
        case VisibleOnScreenEnabler3D::EnableMode::WhenPaused:
            return Node::ProcessMode::WhenPaused;
        case VisibleOnScreenEnabler3D::EnableMode::Inherit:
            break;
    }
    return Node::ProcessMode::Inherit;
}

}  // namespace

// Applies the starting state, so the parent is set correctly before any change is seen.
void VisibleOnScreenEnabler3D::_ready() {
    _on_screen_changed(is_on_screen());
}

void VisibleOnScreenEnabler3D::_on_screen_changed(bool on_screen) {
    Node* parent = get_parent();
    if (!parent || parent->is_being_freed()) return;
    // _mode is read only here, so a new enable mode waits for the next call.
    parent->set_process_mode(on_screen ? process_mode_of(_mode) : ProcessMode::Disabled);
}

}  // namespace eng
