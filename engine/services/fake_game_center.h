#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/game_center.h"
#include "engine/services/game_center_saved_game.h"

namespace eng {

class SceneTree;
class FakeGameCenterSavedGame;

/// A scripted Game Center for tests: it records every request as a line ("authenticate", "post_score
/// HS_LVL_1 900", "save_game_data slot_1") and answers each one with the event the service would send,
/// which reaches the queue at the start of the tree's next frame. Saved games live in memory.
class FakeGameCenter : public GameCenter {
public:
    /// A fake whose answers arrive with the frames of `tree`.
    explicit FakeGameCenter(SceneTree& tree);
    ~FakeGameCenter() override;

    /// What `authenticate` returns.
    Error authenticate_result = Error::Ok;
    /// Whether an accepted sign-in succeeds.
    bool authentication_succeeds = true;
    /// The time that saves record, in seconds since the Unix epoch.
    std::int64_t now = 1'700'000'000;
    /// The requests received, one line each.
    std::vector<std::string> calls;

    /// Makes the next answer of `type` a failure with this description.
    void fail_next(std::string_view type, std::string_view description);
    /// Puts a saved game on the service (written by this device or another).
    FakeGameCenterSavedGame* put_saved_game(std::string_view name, std::string_view data,
                                            std::string_view device, std::int64_t date, bool current_device);
    /// The saved game of a name, or null.
    FakeGameCenterSavedGame* find_saved_game(std::string_view name) const;
    /// Makes a copy of a saved game that the service keeps aside (a conflict's other copy): it is not listed.
    FakeGameCenterSavedGame* make_unlisted_copy(std::string_view name, std::string_view data,
                                                std::string_view device, std::int64_t date,
                                                bool current_device);
    /// Sends a "conflicting_saved_games" event listing these copies.
    void emit_conflict(const std::vector<FakeGameCenterSavedGame*>& copies);
    /// Sends an event as the service would (its "result" is set unless given).
    void send(Dictionary event);

    // See GameCenter::authenticate
    Error authenticate() override;
    // See GameCenter::is_authenticated
    bool is_authenticated() override { return _authenticated; }
    // See GameCenter::award_achievement
    void award_achievement(const Dictionary& args) override;
    // See GameCenter::show_game_center
    void show_game_center(const Dictionary& args) override;
    // See GameCenter::post_score
    void post_score(const Dictionary& args) override;
    // See GameCenter::fetch_saved_games
    void fetch_saved_games() override;
    // See GameCenter::save_game_data
    void save_game_data(const Dictionary& args) override;
    // See GameCenter::resolve_conflicting_saved_games
    void resolve_conflicting_saved_games(const Dictionary& args) override;
    // See GameCenter::get_pending_event_count
    int get_pending_event_count() override { return static_cast<int>(_pending.size()); }
    // See GameCenter::pop_pending_event
    Dictionary pop_pending_event() override;

private:
    FakeGameCenterSavedGame* make(std::vector<std::unique_ptr<FakeGameCenterSavedGame>>& list,
                                  std::string_view name, std::string_view data, std::string_view device,
                                  std::int64_t date, bool current_device);

    std::vector<std::unique_ptr<FakeGameCenterSavedGame>> _saved_games;
    std::vector<std::unique_ptr<FakeGameCenterSavedGame>> _unlisted;
    std::map<std::string, std::string, std::less<>> _failures;
    std::vector<Dictionary> _in_flight;
    std::deque<Dictionary> _pending;
    bool _authenticated = false;
};

}  // namespace eng
