#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/io/error.h"
#include "engine/services/play_games_snapshot.h"

namespace eng {

/// Google Play Games Services as the Android build's plugin offers them: initialisation, sign-in,
/// achievements, leaderboards and snapshots (cloud saves). Requests return at once; the service answers
/// later through the signals, on the main thread. Registered as the platform singleton "PlayGames".
class PlayGamesPlugin : public Object {
public:
    /// The platform singleton name of the plugin.
    static constexpr const char* SINGLETON_NAME = "PlayGames";

    /// Starts the plugin; anything but `Error::Ok` means that the service cannot be used.
    virtual Error initialize() = 0;

    /// Asks whether the player is signed in; answered by `user_authenticated`.
    virtual void is_authenticated() = 0;
    /// Asks the player to sign in; answered by `user_authenticated`.
    virtual void sign_in() = 0;

    /// Unlocks an achievement by its service identifier.
    virtual void unlock_achievement(const std::string& achievement_id) = 0;
    /// Reveals a hidden achievement.
    virtual void reveal_achievement(const std::string& achievement_id) = 0;
    /// Opens the service's view of every achievement.
    virtual void show_achievements() = 0;

    /// Sends a score to a leaderboard.
    virtual void submit_score(const std::string& leaderboard_id, std::int64_t score) = 0;
    /// Opens the service's view of every leaderboard.
    virtual void show_all_leaderboards() = 0;
    /// Opens the service's view of one leaderboard.
    virtual void show_leaderboard(const std::string& leaderboard_id) = 0;

    /// Loads a snapshot by name (made empty when missing and asked); answered by `game_loaded`.
    virtual void load_game(const std::string& name, bool create_if_not_found) = 0;
    /// Saves bytes under a name; answered by `game_saved`.
    virtual void save_game(const std::string& name, const std::string& description,
                           const std::vector<std::uint8_t>& data) = 0;
    /// Deletes one copy of a snapshot by its identifier.
    virtual void delete_snapshot(const std::string& snapshot_id) = 0;

    /// Every answer about the sign-in: whether the player is signed in.
    Signal<bool> user_authenticated;
    /// A loaded snapshot; null when the service had none to give.
    Signal<std::shared_ptr<const PlayGamesSnapshot>> game_loaded;
    /// Whether a save succeeded, with the name and description it was given.
    Signal<bool, std::string, std::string> game_saved;
    /// Two copies of a snapshot disagree.
    Signal<PlayGamesSnapshotConflict> conflict_emitted;
};

}  // namespace eng
