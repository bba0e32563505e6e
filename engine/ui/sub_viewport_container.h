#pragma once

#include "engine/ui/control.h"

namespace eng {

class SubViewport;

/// A control that shows the picture of its SubViewport children stretched over its rectangle. With
/// `stretch` on, each sub-viewport takes the container's size, so the picture maps pixel for pixel.
/// Pointer events pass through it (mouse filter pass), so what no control takes reaches the nodes in the
/// sub-viewports as unhandled input.
class SubViewportContainer : public Clones<SubViewportContainer, Control> {
public:
    /// A container that lets pointer events pass.
    SubViewportContainer();

    /// Whether the sub-viewports take the container's size (off by default).
    bool is_stretch_enabled() const { return _stretch; }
    /// Sets whether the sub-viewports take the container's size.
    void set_stretch(bool stretch);

protected:
    // See Control::_draw
    void _draw() override;
    // See Control::_resized
    void _resized() override;
    // See Node::_ready
    void _ready() override;

private:
    void fit_sub_viewports();

    bool _stretch = false;
};

}  // namespace eng
