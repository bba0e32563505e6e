#pragma once

#include <memory>

#include "engine/core/instance.h"

class LevelInfo;

/// What level commands ask of the heads-up display. The display implements it and registers itself; the
/// registration ends with it.
class LevelHud {
public:
    /// Shows the level's name sign (its `lvl_id` tinted with `lvl_color`) and lets the gameplay root's
    /// level timer run.
    virtual void show_level_info(const std::shared_ptr<LevelInfo>& info) = 0;
    /// Hides the display (at level clear, at death, before giving up).
    virtual void hide() = 0;
    /// Shows the level timer.
    virtual void set_seconds_in_game(double seconds) = 0;
    /// The timer's range: it warns 10 s before it and shows overtime past it.
    virtual void set_timer_range(double max_seconds) = 0;

    /// The registered display, or null.
    static eng::Instance<LevelHud> current;

protected:
    ~LevelHud() = default;
};
