#pragma once

#include <optional>

#include "engine/core/instance.h"
#include "engine/core/signal.h"

/// What the score manager and the effects need of a played level's gameplay root: its level timer, the
/// scoring time limit of the level being played and the moment the level is cleared. The gameplay root
/// implements it and installs itself; levels without one (the hub, the save-slot screen) have no overtime.
class GameplayRoot {
public:
    /// Seconds on the level timer.
    virtual double get_timer() const = 0;
    /// The `score_max_seconds` of the current level description; none while no description is current.
    virtual std::optional<double> get_score_max_seconds() const = 0;
    /// Whether the root has ended the game (cleared or lost): no level steps any more.
    virtual bool is_game_finished() const { return false; }

    /// The level has been cleared; emitted once.
    eng::Signal<> level_clear;

    /// The root in force (installed with the object whose end removes it), or null.
    static eng::Instance<GameplayRoot> current;

protected:
    ~GameplayRoot() = default;
};
