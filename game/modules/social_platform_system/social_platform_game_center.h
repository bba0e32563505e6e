#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "engine/services/game_center.h"
#include "game/modules/social_platform_system/social_platform_system.h"

/// The iOS back-end: Apple Game Center through the platform singleton "GameCenter". Requests are calls with
/// maps of arguments; the answers wait in the singleton's queue, emptied every frame. Identifiers are the
/// enumerator names; cloud copies of the documents are saved games, listed by one fetch at a time.
class SocialPlatformGameCenter : public eng::Clones<SocialPlatformGameCenter, SocialPlatformSystem> {
public:
    /// A back-end speaking to `game_center` (null: the platform singleton, looked up on first use).
    explicit SocialPlatformGameCenter(eng::GameCenter* game_center = nullptr);

    // See SocialPlatformSystem
    eng::Coro<> initialize_async() override;
    bool is_authenticated() override;
    void authenticate() override;
    void unlock_achievement(int achievement_id, bool show_completion_banner = true) override;
    void reveal_achievement(int achievement_id) override;
    void show_all_achievements() override;
    void submit_score(int leaderboard_id, std::int64_t score) override;
    void show_all_leaderboards() override;
    void show_leaderboard(int leaderboard_id) override;
    std::shared_ptr<eng::Texture2D> get_achievements_icon() override;
    std::shared_ptr<eng::Texture2D> get_leaderboards_icon() override;
    std::string get_leaderboards_text() override { return "gamecenter_leaderboards"; }
    std::string get_achievements_text() override { return "gamecenter_achievements"; }
    bool supports_cloud_save() override { return is_authenticated(); }
    void get_cloud_save_data(const std::string& file_name, ReadSuccess success, Failure fail) override;
    void save_cloud_save_data(const std::string& file_name, const std::string& data, WriteSuccess success,
                              Failure fail) override;
    void clear_cloud_save_data(const std::string& file_name, WriteSuccess success, Failure fail) override;

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    struct Write {
        WriteSuccess success;
        Failure fail;
    };

    // The singleton, looked up once (with an error line when it is missing).
    eng::GameCenter* game_center();
    // The singleton while the player is signed in, else null.
    eng::GameCenter* signed_in_center();
    eng::Coro<> refuse_sign_in();
    void handle(const eng::Dictionary& event);
    void on_fetched(const eng::Dictionary& event, bool ok);
    void on_loaded(const eng::Dictionary& event, bool ok);
    void on_conflict(const eng::Dictionary& event);
    void on_saved(const eng::Dictionary& event, bool ok);
    void on_modified(const eng::Dictionary& event, bool ok);
    void _call_load_success(const std::string& name, const std::string& text);
    void _call_load_failure(const std::string& name, const std::string& error);

    eng::Weak<eng::GameCenter> _game_center;
    bool _looked_up = false;
    bool _is_authenticated = false;
    int _sign_in_answers = 0;
    std::map<int, std::string> _achievement_id_map;
    std::map<int, std::string> _leaderboard_id_map;
    bool _is_load_snapshots_in_progress = false;
    std::map<std::string, bool> _loading_save_game;
    std::map<std::string, std::vector<ReadSuccess>> _load_game_success_callbacks;
    std::map<std::string, std::vector<Failure>> _load_game_failure_callbacks;
    // Writes waiting for the service, oldest first; each answer answers the oldest of its name.
    std::map<std::string, std::deque<Write>> _save_game_callbacks;
    std::map<std::string, eng::Array> _conflicting_saves;
};
