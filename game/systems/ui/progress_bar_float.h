#pragma once

#include <optional>
#include <vector>

#include "engine/core/variant.h"
#include "engine/math/color.h"
#include "engine/ui/control.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_progress_bar.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// One bar of a continuous row (`ProgressBarFloatMultiple`): it holds up to its capacity of the row's
/// fill, tints its parts and sizes them by its capacity.
class ProgressBarFloat : public eng::Clones<ProgressBarFloat, eng::Control> {
public:
    /// What a row asks of one of its bars; a missing entry keeps the bar's own look (capacity 1).
    struct BarData {
        std::optional<double> max_value;            ///< capacity
        std::optional<eng::Color> color_base;       ///< tint of the base controls
        std::optional<eng::Color> color_highlight;  ///< tint of the highlight controls

        /// The data of a map with the keys below; an entry of another kind counts as missing.
        static BarData from_map(const eng::Dictionary& map);
    };
    /// Keys of a bar's data map.
    static constexpr const char* PROP_MAX_VALUE = "max_value";
    static constexpr const char* PROP_COLOR_BASE = "color_base";
    static constexpr const char* PROP_COLOR_HIGHLIGHT = "color_highlight";

    eng::Weak<eng::ProgressBar> _progress_bar;                     ///< shows the fill, or none
    eng::Weak<eng::TextureProgressBar> _texture_progress_bar;      ///< shows the fill in pictures, or none
    std::vector<eng::Weak<eng::Control>> _to_set_color_base;       ///< tinted with the base colour
    std::vector<eng::Weak<eng::Control>> _to_set_color_highlight;  ///< tinted with the highlight
    std::vector<eng::Weak<eng::Control>> _to_set_size_y;           ///< as tall as the capacity asks
    float _size_per_fill_y = 5.0f;                                 ///< pixels of height per unit
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _animation_on_off;   ///< on while the bar is on
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _animation_charged;  ///< on while the bar is full

    /// Turns the bar on or off, takes the data's look (the picture bar's under and over tints too) and
    /// capacity, then the fill; answers the part of
    /// `fill` the bar took.
    double set_bar_data(bool on, const BarData& data, double fill = 0.0);
    /// Takes what it can hold of `fill` (0 up to its capacity) and answers it.
    double set_fill(double fill);
    /// The capacity.
    double get_max_fill() const { return _max_fill; }
    /// Points the links at the parts of this bar, a copy of `original`.
    void link_parts_as_in(const ProgressBarFloat& original);

private:
    double _max_fill = 1.0;
};
