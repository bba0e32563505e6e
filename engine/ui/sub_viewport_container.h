#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace eng {

class SubViewport;

/// A control that shows the picture of its SubViewport children stretched over its rectangle. With
/// `stretch` on, each sub-viewport takes the container's size, so the picture maps pixel for pixel.
///
/// Touches and pointer events that reach it go on into each sub-viewport, mapped from the container's
/// rectangle onto the sub-viewport's pixels (so a camera's `project_ray_*` of the position is right
/// whatever the container's size, scale and stretch): the sub-viewport's controls get them first, its
/// nodes get what those leave. What the sub-viewports handle stops there; the rest passes on (mouse
/// filter pass) to the controls below and the root's nodes.
class SubViewportContainer : public Clones<SubViewportContainer, Control> {
public:
    /// A container that lets pointer events pass.
    SubViewportContainer();
    /// Copies the stretch setting.
    SubViewportContainer(const SubViewportContainer& other);

    /// Whether the sub-viewports take the container's size (off by default).
    bool is_stretch_enabled() const { return _stretch; }
    /// Sets whether the sub-viewports take the container's size.
    void set_stretch(bool stretch);

protected:
    // See Control::_draw
    void _draw() override;
    // See Control::_gui_input
    void _gui_input(const InputEvent& event) override;
    // See Control::_hover_changed
    void _hover_changed() override;
    // See Control::_resized
    void _resized() override;
    // See Node::_ready
    void _ready() override;

private:
    void fit_sub_viewports();
    // The SubViewport children in child order, found again after the children change. Inline, as every
    // pointer event asks and finds them found.
    const std::vector<Weak<SubViewport>>& sub_viewports() {
        if (!_sub_viewports_valid) find_sub_viewports();
        return _sub_viewports;
    }
    void find_sub_viewports();

    bool _stretch = false;
    std::vector<Weak<SubViewport>> _sub_viewports;
    bool _sub_viewports_valid = false;
};

}  // namespace eng
