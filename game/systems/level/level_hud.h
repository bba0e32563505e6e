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

    /// The registered display, or null.
    static eng::Instance<LevelHud> current;

protected:
    ~LevelHud() = default;
};
