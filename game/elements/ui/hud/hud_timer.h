#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/elements/colors/kv7_colors.h"

/// The level timer of the heads-up display: minutes and seconds, white while the level is within its
/// scoring time, half-way to red in its last `warning_seconds`, red past it.
class HUD_Timer : public eng::Clones<HUD_Timer, eng::Node> {
public:
    eng::Weak<eng::Label> label;                     ///< shows the time
    eng::Color ok_color = eng::Color::WHITE;         ///< tint within the time
    eng::Color not_ok_color = KV7Colors::RED_LIGHT;  ///< tint past the time
    double warning_seconds = 10.0;                   ///< the warning before the limit

    /// Stores the level's scoring time limit in seconds.
    void set_times(double max_time) { _max_time = max_time; }
    /// Shows `seconds` and tints the label by the limit.
    void set_timer(double seconds);
    /// The limit; 0 until set.
    double get_max_time() const { return _max_time; }

    /// "%02d:%02d" of the whole minutes and the whole seconds left over.
    static std::string time_text(double seconds);

private:
    double _max_time = 0.0;
};
