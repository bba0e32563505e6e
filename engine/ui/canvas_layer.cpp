/*
 * Holds a layer's number and visibility, and notifies the tree's Gui service when they are set, as
 * either can change which control is under a point.
 */
#include "engine/ui/canvas_layer.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"

namespace eng {

void CanvasLayer::set_layer(int layer) {
    _layer = layer;
    picks_changed();
}

void CanvasLayer::set_visible(bool visible) {
    if (_visible == visible) return;
    _visible = visible;
    picks_changed();
    visibility_changed.emit();
}

void CanvasLayer::picks_changed() const {
    if (!get_tree()) return;
    if (Gui* gui = get_tree()->find_service<Gui>()) gui->picks_changed();
}

}  // namespace eng
