/*
 * Stands in for the save slot where only upgrade levels matter: a test fills the map and readers
 * get its values. Playtime is added up as well; the other calls change nothing, and those that
 * return something give a fixed answer.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/object.h"
#include "game/systems/kv7_meta/level_progress.h"

// The slot's upgrade levels, by upgrade id; everything else answers nothing.
class UpgradeLevels : public eng::Object, public LevelProgress {
public:
    UpgradeLevels() { current.set(this, this); }
    std::map<std::string, int> levels;
    bool is_level_unlocked(const std::string&) const override { return false; }
    bool is_level_complete(const std::string&) const override { return false; }
    bool set_level_unlocked(const std::string&) override { return false; }
    bool set_level_complete(const std::string&) override { return false; }
    // -1 stands for no score, as in `ProgressRecorder`; 0 would read as a real one.
    int get_highscore(const LevelInfo*) const override { return -1; }
    void submit_score(const LevelInfo*, int) override {}
    bool is_star_unlocked(const std::string&) const override { return false; }
    bool set_star_unlocked(const std::string&) override { return false; }
    bool gain_coins(std::int64_t) override { return false; }
    void process_playtime(double delta) override { playtime += delta; }
    int get_upgrade_progress(const std::string& id) const override {
        auto it = levels.find(id);
        // An upgrade missing from the map counts as level 0, and looking it up adds no entry.
        return it == levels.end() ? 0 : it->second;
    }
    double playtime = 0.0;
};
