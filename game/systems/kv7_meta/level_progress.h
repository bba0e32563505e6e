#pragma once

#include <cstdint>
#include <string>

#include "engine/core/instance.h"

class LevelInfo;

/// What level descriptions, stars, the gameplay root and the player read and record of the active save
/// slot: unlocked and completed levels, highscores, won stars, coins, play time and upgrade progress. The
/// meta manager implements it and registers itself; the registration ends with it.
class LevelProgress {
public:
    /// Whether the slot records the level as unlocked.
    virtual bool is_level_unlocked(const std::string& lvl_id) const = 0;
    /// Whether the slot records the level as completed.
    virtual bool is_level_complete(const std::string& lvl_id) const = 0;
    /// Records the level as unlocked; true when it was not recorded before.
    virtual bool set_level_unlocked(const std::string& lvl_id) = 0;
    /// Records the level as completed; true when it was not recorded before.
    virtual bool set_level_complete(const std::string& lvl_id) = 0;
    /// The level's stored highscore; -1 when there is none or no level is given.
    virtual int get_highscore(const LevelInfo* level) const = 0;
    /// Stores the score as the level's highscore unless the stored one is higher (a tie is stored again);
    /// nothing without a level.
    virtual void submit_score(const LevelInfo* level, int score) = 0;
    /// Whether the slot records the star as won.
    virtual bool is_star_unlocked(const std::string& star_id) const = 0;
    /// Records the star as won; true when it was not recorded before.
    virtual bool set_star_unlocked(const std::string& star_id) = 0;
    /// Pays coins into the slot; a negative amount spends instead, which answers false and changes
    /// nothing when the slot has too few.
    virtual bool gain_coins(std::int64_t amount) = 0;
    /// Adds a frame's elapsed seconds to the slot's play time (nothing while the game is paused).
    virtual void process_playtime(double delta) = 0;
    /// The levels bought of an upgrade; 0 when none.
    virtual int get_upgrade_progress(const std::string& upgrade_id) const = 0;

    /// The registered meta manager (the registration ends with its owner), or null.
    static eng::Instance<LevelProgress> current;

protected:
    ~LevelProgress() = default;
};
