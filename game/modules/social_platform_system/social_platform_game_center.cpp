/*
 * Connects the game to Game Center for sign-in, achievements, leaderboards and cloud saves.
 * Requests go straight to the service, and its answers come back as events that `_process` drains
 * and `handle` sorts by type, so this node has to be processed for them to arrive. A read takes
 * two steps, a fetch of the list of saved games and then a load of the named one, while its
 * callbacks wait in lists kept by file name. Writes wait in a queue per name. A conflict between
 * copies ends in the same load step, whose data both settles the conflict and answers the waiting
 * reads.
 */
#include "game/modules/social_platform_system/social_platform_game_center.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/scene/resource_loader.h"
#include "engine/services/game_center_saved_game.h"
#include "engine/services/platform_singletons.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/social_platform_system/file_info_game_center.h"
#include "game/modules/social_platform_system/social_platform_manager.h"

namespace {

const char* const PREFIX = "[GameCenter] ";

// Game Center knows the achievements and leaderboards by the enumerator names.
std::map<int, std::string> names(std::string_view (*name_of)(int), int count) {
    std::map<int, std::string> ids;
    // Starts at 1, so value 0 gets no id, and stops before `count`: a count of 4 gives the keys 1,
    // 2 and 3. Callers therefore pass their last enumerator plus one.
    for (int value = 1; value < count; ++value) ids.emplace(value, std::string(name_of(value)));
    return ids;
}

// An event without a "result" counts as a success; with one, only the text "ok" does.
bool succeeded(const eng::Dictionary& event) {
    const eng::Variant result = event.get("result");
    return result.is_nil() || result.as_string() == "ok";
}

// The failure's description, or the text of its code when it has none.
std::string error_of(const eng::Dictionary& event) {
    const eng::Variant description = event.get("error_description");
    if (!description.is_nil() && !description.as_string().empty()) return description.as_string();
    return eng::str(event.get("error_code"));
}

void error_line(const eng::Dictionary& event) {
    eng::push_error(eng::str("[GameCenter][", event.get("type"), "] Error: ", error_of(event)));
}

// Gives null for an object of another type, so callers test the result before using it.
eng::GameCenterSavedGame* saved_game_of(const eng::Variant& value) {
    return dynamic_cast<eng::GameCenterSavedGame*>(value.as_object());
}

// Borrows the text form of the file record by filling a temporary one. The cast is there because
// the setter takes a non-const pointer.
std::string text_of(const eng::GameCenterSavedGame* game) {
    FileInfoGameCenter info;
    info.set_saved_game(const_cast<eng::GameCenterSavedGame*>(game));
    return info.to_string();
}

std::string list_text(const eng::Array& games) {
    std::string text;
    for (const eng::Variant& game : games) {
        if (!text.empty()) text += ", ";
        if (const eng::GameCenterSavedGame* saved = saved_game_of(game)) text += text_of(saved);
    }
    return "[" + text + "]";
}

}  // namespace

// A service passed in counts as already looked up. With null, the lookup waits for the first call
// of `game_center`.
SocialPlatformGameCenter::SocialPlatformGameCenter(eng::GameCenter* game_center)
    : _game_center(game_center),
      _looked_up(game_center != nullptr),
      _achievement_id_map(
          names(SocialPlatformManager::achievement_name, SocialPlatformManager::ACH_GET_STAR_18 + 1)),
      _leaderboard_id_map(
          names(SocialPlatformManager::leaderboard_name, SocialPlatformManager::HS_RICHEST + 1)) {
    set_name("SocialPlatformGameCenter");
}

eng::GameCenter* SocialPlatformGameCenter::game_center() {
    if (!_looked_up) {
        // Set before the lookup, so that a missing singleton is searched for and reported once,
        // not at each call.
        _looked_up = true;
        _game_center = dynamic_cast<eng::GameCenter*>(
            eng::PlatformSingletons::get_singleton(eng::GameCenter::SINGLETON_NAME));
        if (!_game_center.get())
            eng::push_error(
                "[GameCenter] FIXME: GameCenter singleton could not be found. Only iOS platform is "
                "supported");
    }
    return _game_center.get();
}

// Null both without the service and before sign-in, which turns the achievement and leaderboard
// calls into no-ops. The cloud save calls use `game_center` instead and do not check for a
// sign-in.
eng::GameCenter* SocialPlatformGameCenter::signed_in_center() {
    eng::GameCenter* center = game_center();
    return center && center->is_authenticated() ? center : nullptr;
}

// Finishes once sign-in has been answered, whether it succeeded or not. Without the service it
// finishes after one frame, and `user_authenticated` is not emitted.
eng::Coro<> SocialPlatformGameCenter::initialize_async() {
    const int answers = _sign_in_answers;
    if (!game_center()) {
        co_await eng::next_frame();
        co_return;
    }
    authenticate();
    // Waits only if no answer came during `authenticate`. If the count was 0 before and is 1 now,
    // the signal has already been emitted and waiting would miss it.
    if (_sign_in_answers == answers) co_await user_authenticated;
}

bool SocialPlatformGameCenter::is_authenticated() {
    eng::GameCenter* center = game_center();
    return center && center->is_authenticated();
}

// Stands in for the "authentication" event when the service refuses the request itself, so that
// those waiting for `user_authenticated` still get an answer.
eng::Coro<> SocialPlatformGameCenter::refuse_sign_in() {
    // One frame, so that the initialisation is waiting when the answer comes.
    co_await eng::next_frame();
    // Counted before the signal, as in `handle`, so that listeners already see the new count.
    ++_sign_in_answers;
    user_authenticated.emit(false);
}

void SocialPlatformGameCenter::authenticate() {
    eng::GameCenter* center = game_center();
    if (!center) return;
    const eng::Error error = center->authenticate();
    // Ok means only that the request was accepted; whether the player is signed in comes later as
    // an "authentication" event.
    if (error == eng::Error::Ok) return;
    eng::push_error(std::string(PREFIX) + "Authenticate failed: " + eng::error_name(error));
    eng::start(refuse_sign_in());
}

// Reports full progress, 100, under the enumerator name. An id without a name in the map sends
// nothing, and the outcome is only logged when the "award_achievement" event comes.
void SocialPlatformGameCenter::unlock_achievement(int achievement_id, bool show_completion_banner) {
    eng::GameCenter* center = signed_in_center();
    if (!center) return;
    if (const std::string* id = service_id(_achievement_id_map, achievement_id, "achievement", PREFIX))
        center->award_achievement(eng::Dictionary{
            {"name", *id}, {"progress", 100}, {"show_completion_banner", show_completion_banner}});
}

// Makes the same service call as `unlock_achievement`, but with progress 0, so the achievement is
// not completed.
void SocialPlatformGameCenter::reveal_achievement(int achievement_id) {
    eng::GameCenter* center = signed_in_center();
    if (!center) return;
    if (const std::string* id = service_id(_achievement_id_map, achievement_id, "achievement", PREFIX))
        center->award_achievement(
            eng::Dictionary{{"name", *id}, {"progress", 0}, {"show_completion_banner", true}});
}

void SocialPlatformGameCenter::show_all_achievements() {
    if (eng::GameCenter* center = signed_in_center())
        center->show_game_center(eng::Dictionary{{"view", "achievements"}});
}

// Returns before the score is accepted; the later "post_score" event is only logged, so the caller
// gets no answer.
void SocialPlatformGameCenter::submit_score(int leaderboard_id, std::int64_t score) {
    eng::GameCenter* center = signed_in_center();
    if (!center) return;
    if (const std::string* id = service_id(_leaderboard_id_map, leaderboard_id, "leaderboard", PREFIX))
        center->post_score(eng::Dictionary{{"category", *id}, {"score", score}});
}

void SocialPlatformGameCenter::show_all_leaderboards() {
    if (eng::GameCenter* center = signed_in_center())
        center->show_game_center(eng::Dictionary{{"view", "leaderboards"}});
}

void SocialPlatformGameCenter::show_leaderboard(int leaderboard_id) {
    eng::GameCenter* center = signed_in_center();
    if (!center) return;
    if (const std::string* id = service_id(_leaderboard_id_map, leaderboard_id, "leaderboard", PREFIX))
        center->show_game_center(eng::Dictionary{{"view", "leaderboards"}, {"leaderboard_name", *id}});
}

std::shared_ptr<eng::Texture2D> SocialPlatformGameCenter::get_achievements_icon() {
    return eng::load<eng::Texture2D>(SocialPlatformManager::DEFAULT_ICON_ACHIEVEMENTS);
}

std::shared_ptr<eng::Texture2D> SocialPlatformGameCenter::get_leaderboards_icon() {
    return eng::load<eng::Texture2D>(SocialPlatformManager::DEFAULT_ICON_LEADERBOARDS);
}

// Reads that overlap share requests: if "a" and "b" are asked for while one fetch runs, that fetch
// serves both and each name found is then loaded. Without the service, `fail` runs inside this
// call.
void SocialPlatformGameCenter::get_cloud_save_data(const std::string& file_name, ReadSuccess success,
                                                   Failure fail) {
    _print_debug("[GAME CENTER] get_cloud_save_data: " + file_name);
    eng::GameCenter* center = game_center();
    if (!center) {
        if (fail) fail("Not supported");
        return;
    }
    // Queued before the check for a running request, because that request answers whatever is in
    // the lists when it ends.
    _load_game_success_callbacks[file_name].push_back(std::move(success));
    _load_game_failure_callbacks[file_name].push_back(std::move(fail));
    // A running fetch or load answers this read too.
    if (_is_load_snapshots_in_progress || _loading_save_game[file_name]) return;
    // Stays set until `on_fetched`, so that further reads join this fetch instead of starting
    // another.
    _is_load_snapshots_in_progress = true;
    center->fetch_saved_games();
}

// Unlike reads, writes are not merged: each one is sent and gets its own answer. Without the
// service, `fail` runs inside this call.
void SocialPlatformGameCenter::save_cloud_save_data(const std::string& file_name, const std::string& data,
                                                    WriteSuccess success, Failure fail) {
    _print_debug("[GAME CENTER] save_cloud_save_data: " + file_name);
    eng::GameCenter* center = game_center();
    if (!center) {
        if (fail) fail("Not supported");
        return;
    }
    // Answers carry the file name but nothing to tell two writes of it apart, so they are matched
    // in order: the first answer for "a" goes to the oldest waiting write of "a".
    _save_game_callbacks[file_name].push_back({std::move(success), std::move(fail)});
    center->save_game_data(eng::Dictionary{{"name", file_name}, {"data", data}});
}

void SocialPlatformGameCenter::clear_cloud_save_data(const std::string& file_name, WriteSuccess success,
                                                     Failure fail) {
    // Being an ordinary write, a clear shares the name's queue, and writes of that name asked for
    // earlier are answered before it.
    save_cloud_save_data(file_name, "", std::move(success), std::move(fail));
}

void SocialPlatformGameCenter::_process(double) {
    // Does not start the lookup itself: until something has called `game_center`, there are no
    // requests to answer and the frame costs nothing.
    eng::GameCenter* center = _looked_up ? _game_center.get() : nullptr;
    if (!center) return;
    // Events that come while the queue is emptied wait for the next frame.
    const int count = center->get_pending_event_count();
    for (int i = 0; i < count; ++i) handle(center->pop_pending_event());
}

void SocialPlatformGameCenter::handle(const eng::Dictionary& event) {
    if (!event.has("type")) return;
    const std::string type = event.get("type").as_string();
    const bool ok = succeeded(event);
    // For events that no callback waits for: the outcome goes to the log and nowhere else.
    auto log_or_error = [&](const char* line) {
        if (ok)
            _print_debug(std::string(PREFIX) + line);
        else
            error_line(event);
    };
    if (type == "authentication") {
        if (ok) {
            _print_debug("[GameCenter] User authenticated");
            _is_authenticated = true;
        } else {
            error_line(event);
        }
        // Raised before the signal and for failures too, since `initialize_async` waits for any
        // answer, not just a good one.
        ++_sign_in_answers;
        user_authenticated.emit(ok);
    } else if (type == "post_score") {
        log_or_error("Score posted to leaderboard");
    } else if (type == "award_achievement") {
        log_or_error("Achievement awarded");
    } else if (type == "save_game_data") {
        on_saved(event, ok);
    } else if (type == "fetch_saved_games") {
        on_fetched(event, ok);
    } else if (type == "saved_game_loaded") {
        on_loaded(event, ok);
    } else if (type == "conflicting_saved_games") {
        on_conflict(event);
    } else if (type == "resolve_conflicting_saved_games") {
        log_or_error("Resolved conflicting saved games");
    } else if (type == "player_did_modify_saved_game") {
        on_modified(event, ok);
    }
}

// Gives one text to every read waiting for `name`. Their failure callbacks are dropped, so each
// read is answered through one of its two callbacks, not both.
void SocialPlatformGameCenter::_call_load_success(const std::string& name, const std::string& text) {
    _print_debug(std::string(PREFIX) + "_call_load_success: " + name);
    // A callback may read again: it starts with fresh lists.
    std::vector<ReadSuccess> successes = std::move(_load_game_success_callbacks[name]);
    // A moved-from vector is valid but its contents are unspecified, so it is cleared to be surely
    // empty.
    _load_game_success_callbacks[name].clear();
    _load_game_failure_callbacks[name].clear();
    _print_debug(eng::str(PREFIX, name, " callbacks: ", successes.size()));
    for (const ReadSuccess& success : successes) {
        _print_debug(eng::str(PREFIX, name, " calling callback: ", success ? "success" : "none"));
        if (success) success(text);
    }
}

void SocialPlatformGameCenter::_call_load_failure(const std::string& name, const std::string& error) {
    _print_debug(eng::str(PREFIX, "_call_load_failure: ", name, ", error: ", error));
    // Moved out before the lists are cleared, and so that a callback that reads again adds to the
    // stored list and not to the one being walked.
    std::vector<Failure> failures = std::move(_load_game_failure_callbacks[name]);
    _load_game_success_callbacks[name].clear();
    _load_game_failure_callbacks[name].clear();
    _print_debug(eng::str(PREFIX, name, " callbacks: ", failures.size()));
    for (const Failure& fail : failures)
        if (fail) fail(error);
}

void SocialPlatformGameCenter::on_saved(const eng::Dictionary& event, bool ok) {
    const std::string name = event.get("name").as_string();
    if (ok)
        _print_debug(std::string(PREFIX) + "Saved game " + name);
    else
        error_line(event);
    auto it = _save_game_callbacks.find(name);
    // An answer that no write is waiting for ends here, after being logged.
    if (it == _save_game_callbacks.end() || it->second.empty()) return;
    Write write = std::move(it->second.front());
    // Removed before the callback runs, so that a callback that saves the same name again joins
    // the queue behind the writes still waiting.
    it->second.pop_front();
    if (ok) {
        _print_debug(std::string(PREFIX) + "_call_save_success: " + name);
        if (write.success) write.success();
    } else {
        const std::string error = error_of(event);
        _print_debug(eng::str(PREFIX, "_call_save_failure: ", name, ", error: ", error));
        if (write.fail) write.fail(error);
    }
}

void SocialPlatformGameCenter::on_fetched(const eng::Dictionary& event, bool ok) {
    // Cleared before any callback runs; otherwise a read made from a callback would wait for this
    // fetch, which is already over.
    _is_load_snapshots_in_progress = false;
    if (!ok) {
        error_line(event);
        const std::string error = error_of(event);
        // The failed fetch carries no file name, so the error goes to the reads of all names in
        // the map.
        std::vector<std::string> waiting;
        for (const auto& [name, callbacks] : _load_game_success_callbacks) waiting.push_back(name);
        _print_debug(std::string(PREFIX) + "_call_all_load_failure: " + error);
        for (const std::string& name : waiting) _call_load_failure(name, error);
        _load_game_success_callbacks.clear();
        _load_game_failure_callbacks.clear();
        return;
    }
    const eng::Array& games = event.get("saved_games").as_array();
    _print_debug("[GameCenter] Fecthed saved games ==== " + list_text(games));
    std::map<std::string, eng::GameCenterSavedGame*> by_name;
    // If two saved games share a name, the later one in the array is the one loaded.
    for (const eng::Variant& game : games)
        if (eng::GameCenterSavedGame* saved = saved_game_of(game)) by_name[saved->name] = saved;
    // The names are copied because callbacks run inside the loop below and may add names to the
    // map. Those belong to the next fetch, not this one.
    std::vector<std::string> waiting;
    for (const auto& [name, callbacks] : _load_game_success_callbacks) waiting.push_back(name);
    for (const std::string& name : waiting) {
        auto found = by_name.find(name);
        if (found == by_name.end()) {
            // A name without a saved game is answered as a success, not as a failure. With "a"
            // saved and "b" not, "b" is answered here and "a" only after its load.
            _call_load_success(name, "");
            continue;
        }
        // Marks the load as running, so that reads of this name made before it ends wait for its
        // data instead of fetching again.
        _loading_save_game[name] = true;
        found->second->load_data();
    }
}

void SocialPlatformGameCenter::on_loaded(const eng::Dictionary& event, bool ok) {
    const std::string name = event.get("name").as_string();
    // Reset first, on success and failure alike, so that a read made from a callback below is free
    // to start a new fetch.
    _loading_save_game[name] = false;
    _print_debug("[GAME CENTER] SAVED GAME LOADED: " + name);
    if (!ok) {
        error_line(event);
        _call_load_failure(name, error_of(event));
        return;
    }
    const std::string data = event.get("data").as_string();
    // A load that follows a conflict carries the data of the copy to keep. It is sent back with
    // all the conflicting games before the reads are answered.
    if (auto conflict = _conflicting_saves.find(name); conflict != _conflicting_saves.end()) {
        eng::Array games = std::move(conflict->second);
        // Taken out of the map, so that later loads of this name do not resolve the same conflict
        // again.
        _conflicting_saves.erase(conflict);
        if (eng::GameCenter* center = game_center())
            center->resolve_conflicting_saved_games(
                eng::Dictionary{{"saved_games", games}, {"data", data}, {"name", name}});
    }
    _call_load_success(name, data);
}

// Hands the copies to `FileManager`, which reports the one to keep; loading that copy then lets
// `on_loaded` finish the work.
void SocialPlatformGameCenter::on_conflict(const eng::Dictionary& event) {
    const eng::Array& games = event.get("saved_games").as_array();
    std::vector<FileInfoRef> copies;
    for (const eng::Variant& game : games) {
        if (eng::GameCenterSavedGame* saved = saved_game_of(game)) {
            auto info = std::make_shared<FileInfoGameCenter>();
            info->set_saved_game(saved);
            copies.push_back(std::move(info));
        }
    }
    if (copies.empty()) {
        eng::push_warning(std::string(PREFIX) + "A conflict without saved games was ignored");
        return;
    }
    _print_debug("[GameCenter] Conflicting saved games " + list_text(games));
    // Stored under the first copy's name before the choice is asked for, because `on_loaded` looks
    // the games up by name and the choice may be made at once.
    _conflicting_saves[copies.front()->file_name] = games;
    // Held weakly, since the choice may come after this node is gone; the chosen game can vanish
    // too, and either case ends the callback early.
    eng::Weak<SocialPlatformGameCenter> self(this);
    FileManager::resolve_file_conflicts(copies, [self](const FileInfoRef& kept) {
        auto* copy = dynamic_cast<const FileInfoGameCenter*>(kept.get());
        SocialPlatformGameCenter* backend = self.get();
        eng::GameCenterSavedGame* game = copy ? copy->saved_game.get() : nullptr;
        if (!backend || !game) return;
        // Its data resolves the conflict and answers the name's reads when it loads.
        backend->_loading_save_game[game->name] = true;
        game->load_data();
    });
}

void SocialPlatformGameCenter::on_modified(const eng::Dictionary& event, bool ok) {
    if (!ok) {
        error_line(event);
        return;
    }
    eng::GameCenterSavedGame* game = saved_game_of(event.get("saved_game"));
    _print_debug("[GameCenter] Player did modify saved game: " +
                 (game ? text_of(game) : std::string("none")));
    // Only changes made on another device are passed on; those of this device are logged and go no
    // further.
    if (!game || game->is_current_device()) return;
    auto info = std::make_shared<FileInfoGameCenter>();
    info->set_saved_game(game);
    FileManager::call_file_changed_externally_callback(info);
}
