/*
 * Plays the service in memory: requests are logged in calls, and those that get an answer pass it
 * to send. An event waits in _in_flight until the tree's next process_frame moves it to _pending,
 * from which pop_pending_event takes the oldest. Scripted failures are keyed by event type, and
 * the first event of that type uses one up. The saved games that events refer to are owned here,
 * in a listed and an unlisted collection.
 */
#include "engine/services/fake_game_center.h"

#include "engine/core/str.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/fake_game_center_saved_game.h"

namespace eng {

FakeGameCenter::FakeGameCenter(SceneTree& tree) {
    // Answers sent during a frame reach the queue when the next one starts.
    tree.process_frame.connect(this, [this] {
        // Keeps the order of sending. The clear that follows is needed, or the moved-from events
        // would be queued again next frame.
        for (Dictionary& event : _in_flight) _pending.push_back(std::move(event));
        _in_flight.clear();
    });
}

FakeGameCenter::~FakeGameCenter() = default;

void FakeGameCenter::fail_next(std::string_view type, std::string_view description) {
    // Holds one failure per type: a second call before it is used replaces the description instead
    // of adding another failure.
    _failures[std::string(type)] = std::string(description);
}

FakeGameCenterSavedGame* FakeGameCenter::make(std::vector<std::unique_ptr<FakeGameCenterSavedGame>>& list,
                                              std::string_view name, std::string_view data,
                                              std::string_view device, std::int64_t date,
                                              bool current_device) {
    // Each game has its own heap allocation, so the returned pointer survives growth of the list
    // and lasts until the entry is erased.
    FakeGameCenterSavedGame* game = list.emplace_back(std::make_unique<FakeGameCenterSavedGame>(*this)).get();
    game->name = std::string(name);
    game->data = std::string(data);
    game->device_name = std::string(device);
    game->modification_date = date;
    game->current_device = current_device;
    return game;
}

FakeGameCenterSavedGame* FakeGameCenter::put_saved_game(std::string_view name, std::string_view data,
                                                        std::string_view device, std::int64_t date,
                                                        bool current_device) {
    // Keeps names unique in the list. The old entry is destroyed, so pointers obtained earlier for
    // this name must not be used afterwards, and the replacement is listed last.
    std::erase_if(_saved_games, [&](const auto& game) { return game->name == name; });
    return make(_saved_games, name, data, device, date, current_device);
}

FakeGameCenterSavedGame* FakeGameCenter::make_unlisted_copy(std::string_view name, std::string_view data,
                                                            std::string_view device, std::int64_t date,
                                                            bool current_device) {
    // Nothing is replaced here, so several copies may share a name, and find_saved_game does not
    // see them.
    return make(_unlisted, name, data, device, date, current_device);
}

FakeGameCenterSavedGame* FakeGameCenter::find_saved_game(std::string_view name) const {
    for (const auto& game : _saved_games)
        if (game->name == name) return game.get();
    return nullptr;
}

void FakeGameCenter::emit_conflict(const std::vector<FakeGameCenterSavedGame*>& copies) {
    Array games;
    for (FakeGameCenterSavedGame* game : copies) games.emplace_back(static_cast<Object*>(game));
    send(Dictionary{{"type", "conflicting_saved_games"}, {"saved_games", games}});
}

void FakeGameCenter::send(Dictionary event) {
    const std::string type = event.get("type").as_string();
    // A scripted failure overrides even a result the caller supplied; without one, a supplied
    // result is kept.
    if (auto failure = _failures.find(type); failure != _failures.end()) {
        event.set("result", "error");
        event.set("error_description", failure->second);
        _failures.erase(failure);
    } else if (!event.has("result")) {
        event.set("result", "ok");
    }
    _in_flight.push_back(std::move(event));
}

Error FakeGameCenter::authenticate() {
    calls.push_back("authenticate");
    // A refused request sends no event and leaves the signed-in state as it was.
    if (authenticate_result != Error::Ok) return authenticate_result;
    Dictionary event{{"type", "authentication"}};
    if (!authentication_succeeds) {
        event.set("result", "error");
        event.set("error_code", 2);
    }
    // The state changes at once, so is_authenticated can report it before the event is available
    // to pop.
    _authenticated = authentication_succeeds;
    send(std::move(event));
    return Error::Ok;
}

void FakeGameCenter::award_achievement(const Dictionary& args) {
    calls.push_back(str("award_achievement ", args.get("name"), " ", args.get("progress"), " ",
                        args.get("show_completion_banner")));
    send(Dictionary{{"type", "award_achievement"}});
}

// Only logs the request; no event answers it.
void FakeGameCenter::show_game_center(const Dictionary& args) {
    std::string line = str("show_game_center ", args.get("view"));
    if (args.has("leaderboard_name")) line += str(" ", args.get("leaderboard_name"));
    calls.push_back(line);
}

void FakeGameCenter::post_score(const Dictionary& args) {
    calls.push_back(str("post_score ", args.get("category"), " ", args.get("score")));
    send(Dictionary{{"type", "post_score"}});
}

void FakeGameCenter::fetch_saved_games() {
    calls.push_back("fetch_saved_games");
    Array games;
    // Lists the games as they stand at the request, so one added before the event is popped is
    // missing from it.
    for (const auto& game : _saved_games) games.emplace_back(static_cast<Object*>(game.get()));
    send(Dictionary{{"type", "fetch_saved_games"}, {"saved_games", games}});
}

void FakeGameCenter::save_game_data(const Dictionary& args) {
    const std::string name = args.get("name").as_string();
    calls.push_back(str("save_game_data ", name));
    // Must look before send, which erases the failure. A save scripted to fail leaves the stored
    // game untouched.
    if (!_failures.contains("save_game_data"))
        put_saved_game(name, args.get("data").as_string(), "this device", now, true);
    send(Dictionary{{"type", "save_game_data"}, {"name", name}});
}

void FakeGameCenter::resolve_conflicting_saved_games(const Dictionary& args) {
    const std::string name = args.get("name").as_string();
    calls.push_back(
        str("resolve_conflicting_saved_games ", name, " ", args.get("saved_games").as_array().size()));
    // Follows the same order as save_game_data. The copies passed in are only counted for the log;
    // the merged data replaces the listed game.
    if (!_failures.contains("resolve_conflicting_saved_games"))
        put_saved_game(name, args.get("data").as_string(), "this device", now, true);
    send(Dictionary{{"type", "resolve_conflicting_saved_games"}});
}

Dictionary FakeGameCenter::pop_pending_event() {
    // Returns an empty dictionary when nothing is ready, even if events are still in flight.
    if (_pending.empty()) return {};
    Dictionary event = std::move(_pending.front());
    _pending.pop_front();
    return event;
}

}  // namespace eng
