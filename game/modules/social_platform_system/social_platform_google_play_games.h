#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/play_games_plugin.h"
#include "game/modules/social_platform_system/social_platform_system.h"

/// The Android back-end: Google Play Games through the engine's plugin (the platform singleton
/// "PlayGames"). Achievements, scores and views go to the service while the player is signed in; cloud
/// copies of the documents are snapshots, read with one load per name and written one save per request.
class SocialPlatformGooglePlayGames
    : public eng::Clones<SocialPlatformGooglePlayGames, SocialPlatformSystem> {
public:
    static constexpr std::string_view ICON_ACHIEVEMENTS =
        "res://modules/social_platform_system/play_games_icons/icon_achievements";
    static constexpr std::string_view ICON_LEADERBOARDS =
        "res://modules/social_platform_system/play_games_icons/icon_leaderboards";
    /// What a write that the service did not keep answers.
    static constexpr const char* NOT_SAVED = "Game was not saved";
    /// What every running read answers when the service loads no snapshot.
    static constexpr const char* NULL_SNAPSHOT =
        "[PlayGames] Loaded snapshot is null, this should not happen";

    /// A back-end speaking to `plugin` (null: the platform singleton, looked up when initialising).
    explicit SocialPlatformGooglePlayGames(eng::PlayGamesPlugin* plugin = nullptr);

    // See SocialPlatformSystem
    eng::Coro<> initialize_async() override;
    bool is_authenticated() override { return _is_authenticated; }
    void authenticate() override;
    void unlock_achievement(int achievement_id, bool show_completion_banner = true) override;
    void reveal_achievement(int achievement_id) override;
    void show_all_achievements() override;
    void submit_score(int leaderboard_id, std::int64_t score) override;
    void show_all_leaderboards() override;
    void show_leaderboard(int leaderboard_id) override;
    std::shared_ptr<eng::Texture2D> get_achievements_icon() override;
    std::shared_ptr<eng::Texture2D> get_leaderboards_icon() override;
    std::string get_leaderboards_text() override { return "playgames_leaderboards"; }
    std::string get_achievements_text() override { return "playgames_achievements"; }
    bool supports_cloud_save() override { return _clients_created && _is_authenticated; }
    void get_cloud_save_data(const std::string& file_name, ReadSuccess success, Failure fail) override;
    void save_cloud_save_data(const std::string& file_name, const std::string& data, WriteSuccess success,
                              Failure fail) override;
    void clear_cloud_save_data(const std::string& file_name, WriteSuccess success, Failure fail) override;

private:
    struct Write {
        WriteSuccess success;
        Failure fail;
    };

    // The plugin when its clients exist and the player is signed in, else null.
    eng::PlayGamesPlugin* signed_in_plugin() const;
    void _on_user_authenticated(bool authenticated);
    void _on_game_loaded(const std::shared_ptr<const eng::PlayGamesSnapshot>& snapshot);
    void _on_game_saved(bool is_saved, const std::string& name, const std::string& description);
    void _on_snapshots_conflict(const eng::PlayGamesSnapshotConflict& conflict);
    void _keep_copy(const eng::PlayGamesSnapshotConflict& conflict, const eng::PlayGamesSnapshot& kept);
    void _send_save(const std::string& name, const std::string& data, Write write);
    void _answer_reads(const std::string& name, const std::string* text, const std::string& error);

    eng::Weak<eng::PlayGamesPlugin> _plugin;
    bool _clients_created = false;
    bool _is_authenticated = false;
    int _sign_in_answers = 0;
    std::map<int, std::string> _achievement_id_map;
    std::map<int, std::string> _leaderboard_id_map;
    std::map<std::string, bool> _loading_save_game;
    std::map<std::string, std::vector<ReadSuccess>> _load_game_success_callbacks;
    std::map<std::string, std::vector<Failure>> _load_game_failure_callbacks;
    // Writes waiting for the service, oldest first; each answer answers the oldest of its name.
    std::map<std::string, std::deque<Write>> _save_game_callbacks;
};
