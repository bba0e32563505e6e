#pragma once

#include <string>
#include <string_view>

#include "engine/access/accessibility_high_contrast_signal.h"
#include "engine/math/color.h"

namespace eng {

/// Puts its owner in a high-contrast colour group: the drawing nodes of the owner read `is_high_contrast`
/// and `get_color` whenever `any_high_contrast_change` is emitted, which also happens when the group
/// changes.
class AccessibilityHighContrastObject
    : public Clones<AccessibilityHighContrastObject, AccessibilityHighContrastSignal> {
public:
    /// The colour group ("enemy", "scenery", "neutral" or "danger"); set in scenes, changed by
    /// `change_group`.
    std::string group = "neutral";

    /// Moves the owner into another group; an error (and no change) for an unknown group.
    void change_group(std::string_view new_group);
    /// Whether the owner is drawn in its group colour now.
    bool is_high_contrast() const;
    /// The group's current colour (white while the service is not initialised).
    Color get_color() const;
};

}  // namespace eng
