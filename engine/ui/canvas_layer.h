#pragma once

#include "engine/scene/node.h"

namespace eng {

/// A drawing layer for the controls below it: layers draw in the order of their numbers, above the 3-D
/// picture and the controls of lower layers (controls outside any layer are on layer 0), and pointer
/// events reach higher layers first. Overlays sit on a layer above the level's viewport this way.
class CanvasLayer : public Clones<CanvasLayer, Node> {
public:
    CanvasLayer() = default;
    /// A layer with its number.
    explicit CanvasLayer(int layer) : _layer(layer) {}

    /// The layer number.
    int get_layer() const { return _layer; }
    void set_layer(int layer);
    /// Whether the controls of the layer show and take input.
    bool is_visible() const { return _visible; }
    void set_visible(bool visible);

    /// Emitted when `visible` changes.
    Signal<> visibility_changed;

private:
    // The order of the layers decides which control is under a point.
    void picks_changed() const;

    int _layer = 1;
    bool _visible = true;
};

}  // namespace eng
