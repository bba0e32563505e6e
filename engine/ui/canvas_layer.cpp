#include "engine/ui/canvas_layer.h"

namespace eng {

void CanvasLayer::set_visible(bool visible) {
    if (_visible == visible) return;
    _visible = visible;
    visibility_changed.emit();
}

}  // namespace eng
