/*
 * Connects to the high-contrast controller on tree entry and relays its changes until exit; the
 * weak reference lets exit skip disconnecting when the controller has already been destroyed.
 */
#include "engine/access/accessibility_high_contrast_signal.h"

#include "engine/access/accessibility.h"
#include "engine/scene/scene_tree.h"

namespace eng {

void AccessibilityHighContrastSignal::_enter_tree() {
    _controller = Accessibility::of(*get_tree()).high_contrast_controller();
    if (HighContrastController* controller = _controller.get())
        controller->changed.connect(this, [this] { any_high_contrast_change.emit(); });
}

void AccessibilityHighContrastSignal::_exit_tree() {
    if (HighContrastController* controller = _controller.get()) controller->changed.disconnect_all(this);
    _controller.reset();
}

}  // namespace eng
