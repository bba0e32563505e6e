/*
 * Writes a time to the label as minutes and seconds and picks its tint by the limit.
 */
#include "game/elements/ui/hud/hud_timer.h"

#include <cmath>
#include <cstdio>

std::string HUD_Timer::time_text(double seconds) {
    const double minutes = std::floor(seconds / 60.0);
    // The cast drops the fraction: 125.7 gives 02:05.
    const int left_over = int(seconds - minutes * 60.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", int(minutes), left_over);
    return text;
}

void HUD_Timer::set_timer(double seconds) {
    eng::Label* shown = label.get();
    if (!shown) return;
    shown->set_text(time_text(seconds));
    eng::Color tint = not_ok_color;
    // With a limit of 60, the warning tint begins just after 50.
    if (seconds <= _max_time - warning_seconds)
        tint = ok_color;
    else if (seconds <= _max_time)
        tint = ok_color.lerp(not_ok_color, 0.5f);
    shown->set_modulate(tint);
}
