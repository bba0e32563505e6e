#pragma once

#include "engine/access/high_contrast_controller.h"
#include "engine/core/signal.h"
#include "engine/scene/node_3d.h"

namespace eng {

/// Base of the nodes that follow the high-contrast mode: while it is in the tree it relays every change of
/// the accessibility service's high-contrast controller as `any_high_contrast_change`. A subclass that
/// overrides `_enter_tree` or `_exit_tree` calls these first.
class AccessibilityHighContrastSignal : public Clones<AccessibilityHighContrastSignal, Node3D> {
public:
    AccessibilityHighContrastSignal() = default;
    /// A copy listens to nothing until it enters a tree.
    AccessibilityHighContrastSignal(const AccessibilityHighContrastSignal& other) : Clones(other) {}

    /// The controller it listens to; null outside the tree or while the service is not initialised.
    HighContrastController* get_controller() const { return _controller.get(); }

    /// The high-contrast mode, the background or a group colour changed.
    Signal<> any_high_contrast_change;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    Weak<HighContrastController> _controller;
};

}  // namespace eng
