#pragma once

#include "engine/access/accessibility_high_contrast_signal.h"
#include "engine/render/sprite_base_3d.h"

/// Draws a boss sprite as a silhouette over everything while high contrast is on: no depth test and a
/// render priority of at least `render_priority`. It acts on every high-contrast change it hears while in
/// the tree; off again, the sprite gets back the depth test and priority it had when this node entered.
/// Leaving the tree while the silhouette is applied puts them back too, so a later entry remembers the
/// sprite's own look.
class BossSilhouetteHighContrast
    : public eng::Clones<BossSilhouetteHighContrast, eng::AccessibilityHighContrastSignal> {
public:
    BossSilhouetteHighContrast() = default;
    /// A copy controls the same sprite and remembers nothing until it enters a tree.
    BossSilhouetteHighContrast(const BossSilhouetteHighContrast& other)
        : Clones(other), sprite(other.sprite), render_priority(other.render_priority) {}

    /// The sprite it controls.
    eng::Weak<eng::SpriteBase3D> sprite;
    /// The least render priority of the silhouette.
    int render_priority = 5;

    /// Whether the silhouette is applied now.
    bool is_applied() const { return _applied; }

protected:
    // See AccessibilityHighContrastSignal::_enter_tree
    void _enter_tree() override;
    // See AccessibilityHighContrastSignal::_exit_tree
    void _exit_tree() override;

private:
    void on_high_contrast_change();
    void restore();

    bool _had_no_depth_test = false;
    int _had_priority = 0;
    bool _applied = false;
};
