#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/play_games_plugin.h"

namespace eng {

/// A scripted Play Games for tests: it records every request as a line ("sign_in", "load_game slot_1",
/// "submit_score HS_1 120") and answers the way the service does, through its signals at the end of the
/// frame in which it was asked. Snapshots live in memory.
class FakePlayGamesPlugin : public PlayGamesPlugin {
public:
    /// What `initialize` answers.
    Error initialize_result = Error::Ok;
    /// Whether the player is signed in; `sign_in` sets it to `sign_in_succeeds`.
    bool signed_in = false;
    /// What a sign-in request ends in.
    bool sign_in_succeeds = true;
    /// Whether saves succeed.
    bool saves_succeed = true;
    /// The device name that saves record.
    std::string device_name = "this device";
    /// The time that saves record, in milliseconds since the Unix epoch.
    std::int64_t now_ms = 1'700'000'000'000;
    /// The requests received, one line each.
    std::vector<std::string> calls;

    /// Puts a snapshot on the service as if another device had saved it.
    void put_snapshot(std::string_view name, std::string_view text, std::string_view device,
                      std::int64_t time_ms);
    /// The stored snapshot of a name, or null.
    const PlayGamesSnapshot* find_snapshot(std::string_view name) const;
    /// Reports, at the end of the frame, a conflict between the stored copy of `name` and another text.
    void emit_conflict(std::string_view name, std::string_view other_text, std::string_view other_device,
                       std::int64_t other_time_ms);

    // See PlayGamesPlugin::initialize
    Error initialize() override;
    // See PlayGamesPlugin::is_authenticated
    void is_authenticated() override;
    // See PlayGamesPlugin::sign_in
    void sign_in() override;
    // See PlayGamesPlugin::unlock_achievement
    void unlock_achievement(const std::string& achievement_id) override;
    // See PlayGamesPlugin::reveal_achievement
    void reveal_achievement(const std::string& achievement_id) override;
    // See PlayGamesPlugin::show_achievements
    void show_achievements() override;
    // See PlayGamesPlugin::submit_score
    void submit_score(const std::string& leaderboard_id, std::int64_t score) override;
    // See PlayGamesPlugin::show_all_leaderboards
    void show_all_leaderboards() override;
    // See PlayGamesPlugin::show_leaderboard
    void show_leaderboard(const std::string& leaderboard_id) override;
    // See PlayGamesPlugin::load_game
    void load_game(const std::string& name, bool create_if_not_found) override;
    // See PlayGamesPlugin::save_game
    void save_game(const std::string& name, const std::string& description,
                   const std::vector<std::uint8_t>& data) override;
    // See PlayGamesPlugin::delete_snapshot
    void delete_snapshot(const std::string& snapshot_id) override;

private:
    PlayGamesSnapshot make_snapshot(std::string_view name, std::string_view text, std::string_view device,
                                    std::int64_t time_ms);
    void answer_sign_in();

    std::map<std::string, PlayGamesSnapshot, std::less<>> _snapshots;
    int _next_snapshot = 0;
};

}  // namespace eng
