#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/access/high_contrast_settings.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"

namespace eng {

/// The live high-contrast mode: on or off, the visibility and colour of the background, and the colour of
/// each group ("enemy", "scenery", "neutral", "danger") that companion nodes draw their owners in. Every
/// change emits its own signal, then `changed`.
class HighContrastController : public Object {
public:
    /// The colour the background fades to.
    static constexpr Color BACKGROUND_COLOR = Color::from_rgba8(0x14, 0x14, 0x04);

    /// A controller with these settings.
    explicit HighContrastController(HighContrastSettings settings = {});

    /// The current settings.
    const HighContrastSettings& get_settings() const { return _settings; }
    /// Takes every value of `settings` (unknown groups are ignored), emitting what changed.
    void apply_settings(const HighContrastSettings& settings);

    /// Whether high contrast is on.
    bool get_enabled() const { return _settings.enabled; }
    /// Switches high contrast.
    void set_enabled(bool enabled);
    /// How much of the scenery shows through, 0 to 1 (clamped).
    float get_background_visibility() const { return _settings.background_visibility; }
    /// Sets how much of the scenery shows.
    void set_background_visibility(float visibility);
    /// The colour the hidden background takes.
    Color get_background_color() const { return BACKGROUND_COLOR; }

    /// The groups with their current colours, in menu order.
    const std::vector<std::pair<std::string, Color>>& get_groups() const { return _settings.group_colors; }
    /// Whether `id` names a group.
    bool has_group(std::string_view id) const;
    /// A group's current colour; an error and white for an unknown group.
    Color get_group_color(std::string_view id) const;
    /// A group's default colour; an error and white for an unknown group.
    Color get_group_default_color(std::string_view id) const;
    /// Sets a group's colour; false (after an error) for an unknown group.
    bool set_group_color(std::string_view id, Color color);

    /// High contrast was switched on or off.
    Signal<> enabled_changed;
    /// The background's visibility changed.
    Signal<> background_settings_changed;
    /// One group's colour changed.
    Signal<std::string> group_settings_changed;
    /// Several groups' colours changed at once.
    Signal<> groups_settings_changed;
    /// Anything above changed (after its own signal).
    Signal<> changed;

private:
    Color* find(std::string_view id);
    const Color* find(std::string_view id) const;

    HighContrastSettings _settings;
};

}  // namespace eng
