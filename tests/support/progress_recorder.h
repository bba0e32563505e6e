/*
 * Provides a save slot and a games service that both append their calls as text to a list the
 * caller owns. Given the same list, the two show in which order progress was stored and reported.
 * The list is held by reference or pointer and never copied, so it must outlive both recorders.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/str.h"
#include "engine/coro/coro.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/modules/social_platform_system/social_platform_system.h"
#include "game/systems/kv7_meta/level_progress.h"
#include "game/systems/level/level_info.h"

// A save slot in memory, registered while it lives, that writes every record it makes into `calls`
// ("set_level_unlocked lvl_2", "submit_score lvl_2 500").
class ProgressRecorder : public eng::Object, public LevelProgress {
public:
    explicit ProgressRecorder(std::vector<std::string>& calls) : _calls(calls) { current.set(this, this); }

    // Open to direct filling, which sets up a slot without adding anything to `calls`.
    std::set<std::string> unlocked, complete, stars;
    std::map<std::string, int> highscores;
    std::map<std::string, int> upgrades;
    std::int64_t coins = 0;
    double playtime = 0.0;

    bool is_level_unlocked(const std::string& id) const override { return unlocked.count(id) > 0; }
    bool is_level_complete(const std::string& id) const override { return complete.count(id) > 0; }
    bool set_level_unlocked(const std::string& id) override {
        return record("set_level_unlocked", id, unlocked);
    }
    bool set_level_complete(const std::string& id) override {
        return record("set_level_complete", id, complete);
    }
    int get_highscore(const LevelInfo* level) const override {
        // A null level takes the same way out as a level without a score: both give -1.
        auto found = level ? highscores.find(level->lvl_id) : highscores.end();
        return found == highscores.end() ? -1 : found->second;
    }
    void submit_score(const LevelInfo* level, int score) override {
        // Only a score below the stored one is dropped, without a line. With 500 stored, 499 is
        // ignored while another 500 is recorded again; a first score of 0 gets in because -1 is
        // not above it.
        if (!level || get_highscore(level) > score) return;
        highscores[level->lvl_id] = score;
        _calls.push_back(eng::str("submit_score ", level->lvl_id, " ", score));
    }
    bool is_star_unlocked(const std::string& id) const override { return stars.count(id) > 0; }
    bool set_star_unlocked(const std::string& id) override { return record("set_star_unlocked", id, stars); }
    bool gain_coins(std::int64_t amount) override {
        // Written before the balance check, so a refused amount shows too. With 100 coins, -150
        // would leave -50 and returns false with the coins untouched, while -100 is accepted and
        // leaves 0.
        _calls.push_back(eng::str("gain_coins ", amount));
        if (coins + amount < 0) return false;
        coins += amount;
        return true;
    }
    void process_playtime(double delta) override { playtime += delta; }
    int get_upgrade_progress(const std::string& id) const override {
        auto found = upgrades.find(id);
        return found == upgrades.end() ? 0 : found->second;
    }

private:
    bool record(const char* call, const std::string& id, std::set<std::string>& into) {
        // The call is written even when the id is already in the set; the result is true only the
        // first time an id goes in.
        _calls.push_back(eng::str(call, " ", id));
        return into.insert(id).second;
    }

    std::vector<std::string>& _calls;
};

// A signed-in games service that writes what reaches it into `calls` ("unlock 3", "reveal 3",
// "leaderboard 2 500").
class SocialRecorder : public eng::Clones<SocialRecorder, SocialPlatformSystem> {
public:
    // Must be set before a call arrives, since the methods below use it unchecked.
    std::vector<std::string>* calls = nullptr;
    bool is_authenticated() override { return true; }
    void unlock_achievement(int id, bool) override { calls->push_back(eng::str("unlock ", id)); }
    void reveal_achievement(int id) override { calls->push_back(eng::str("reveal ", id)); }
    void submit_score(int id, std::int64_t score) override {
        calls->push_back(eng::str("leaderboard ", id, " ", score));
    }
};

// Makes `social`'s games service a `SocialRecorder` writing into `calls`, and initialises it.
inline void record_social_calls(SocialPlatformManager& social, std::vector<std::string>& calls) {
    // The factory keeps a reference to the caller's list, not to this function's parameter, so it
    // can still run after the return. It is set before initialisation starts so that it is in
    // place by then.
    social.set_backend_factory([&calls] {
        auto service = std::make_unique<SocialRecorder>();
        service->calls = &calls;
        return service;
    });
    eng::start(social.initialize());
}
