#pragma once

#include <string>
#include <string_view>

#include "engine/access/accessibility_high_contrast_signal.h"
#include "engine/math/color.h"

namespace eng {

class RenderScenario;

/// Puts its owner in a high-contrast colour group: while high contrast is on, the sprites and meshes of
/// its parent (the parent itself and everything under it) draw in the group's colour, and in their own
/// when it is off; an object further down takes over for its own part. Scripts that need more read
/// `is_high_contrast` and `get_color` whenever `any_high_contrast_change` is emitted, which also happens
/// when the group changes.
class AccessibilityHighContrastObject
    : public Clones<AccessibilityHighContrastObject, AccessibilityHighContrastSignal> {
public:
    AccessibilityHighContrastObject() = default;
    /// A copy colours nothing until it enters a tree.
    AccessibilityHighContrastObject(const AccessibilityHighContrastObject& other)
        : Clones(other), group(other.group) {}

    /// The colour group ("enemy", "scenery", "neutral" or "danger"); set in scenes, changed by
    /// `change_group`.
    std::string group = "neutral";

    /// Moves the owner into another group; an error (and no change) for an unknown group.
    void change_group(std::string_view new_group);
    /// Whether the owner is drawn in its group colour now.
    bool is_high_contrast() const;
    /// The group's current colour (white while the service is not initialised).
    Color get_color() const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    // Tells the parent's drawables what to draw in now.
    void publish();

    RenderScenario* _scenario = nullptr;
    const Node* _scope = nullptr;
};

}  // namespace eng
