/*
 * Carries achievements, scores and cloud documents between the game and the Play Games plugin,
 * whose answers come back as signals. initialize_async() has to run first: it finds the plugin,
 * connects its signals and sets _clients_created, without which requests are dropped or answered
 * "Not supported". Achievement, score and view requests also need a signed-in player and keep no
 * callback. Document reads and writes park their callbacks in maps keyed by document name, and the
 * signal handlers take them out again. When two copies of a document conflict, FileManager picks
 * one, which then replaces the other and answers the waiting reads.
 */
#include "game/modules/social_platform_system/social_platform_google_play_games.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_signal.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/services/platform_singletons.h"
#include "game/content/play_games_ids.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/social_platform_system/file_info_play_games.h"

namespace {

// A plain pointer: messages wrap it in std::string before joining a literal with +, since two char
// pointers cannot be added.
const char* const PREFIX = "[PlayGames] ";

// Copies the whole range, so a zero byte inside the content does not cut the text short.
std::string text_of(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

template <std::size_t N>
std::map<int, std::string> id_map(const std::array<std::pair<int, std::string_view>, N>& table) {
    // The map owns its strings, while the table holds views. emplace keeps an entry already there,
    // so if a number occurred twice its first id would stay.
    std::map<int, std::string> ids;
    for (const auto& [value, id] : table) ids.emplace(value, std::string(id));
    return ids;
}

// The Play Games icons are drawn in code: a green controller pad with a star, and a green podium.
std::shared_ptr<eng::Resource> make_icon(bool podium) {
    auto image = eng::Image::create(32, 32);
    const eng::Color green(0.2f, 0.72f, 0.4f);
    // Each bar ends at the bottom edge, y plus height being 32: 16 + 16, 6 + 26 and 21 + 11. The
    // bars are 10 wide and start at 1, 11 and 21, so they touch and leave one free column at
    // either side.
    if (podium) {
        image->fill_rect(eng::Rect2i(1, 16, 10, 16), green);
        image->fill_rect(eng::Rect2i(11, 6, 10, 26), green.lightened(0.2f));
        image->fill_rect(eng::Rect2i(21, 21, 10, 11), green.darkened(0.2f));
    } else {
        image->fill_rect(eng::Rect2i(2, 9, 28, 16), green);
        // White comes after the body, which would otherwise paint over it. The two strips cross at
        // (8, 17), halfway down the body: 12 + 10 / 2 and 9 + 16 / 2 are both 17.
        image->fill_rect(eng::Rect2i(7, 12, 2, 10), eng::Color::WHITE);
        image->fill_rect(eng::Rect2i(3, 16, 10, 2), eng::Color::WHITE);
        image->fill_rect(eng::Rect2i(21, 12, 4, 4), eng::Color::WHITE);
        image->fill_rect(eng::Rect2i(21, 18, 4, 4), eng::Color::WHITE);
    }
    return eng::ImageTexture::create_from_image(image);
}

// Ties the path to a factory during static initialisation, so that eng::load can find the icon by
// it. The lambda fixes the podium flag, as the factory is called without arguments.
const eng::ResourceRegistration achievements_icon{SocialPlatformGooglePlayGames::ICON_ACHIEVEMENTS,
                                                  [] { return make_icon(false); }};
const eng::ResourceRegistration leaderboards_icon{SocialPlatformGooglePlayGames::ICON_LEADERBOARDS,
                                                  [] { return make_icon(true); }};

}  // namespace

SocialPlatformGooglePlayGames::SocialPlatformGooglePlayGames(eng::PlayGamesPlugin* plugin)
    : _plugin(plugin),
      _achievement_id_map(id_map(play_games_ids::ACHIEVEMENTS)),
      _leaderboard_id_map(id_map(play_games_ids::LEADERBOARDS)) {
    set_name("SocialPlatformGooglePlayGames");
}

// Returns early, with _clients_created still false, when the plugin is missing or does not
// initialise. Otherwise it ends after the first sign-in answer, be it yes or no.
eng::Coro<> SocialPlatformGooglePlayGames::initialize_async() {
    if (!_plugin.get()) {
        // A plugin handed to the constructor is kept. The cast gives null for a missing singleton
        // and for one of another type, and both end in the error below.
        _plugin = dynamic_cast<eng::PlayGamesPlugin*>(
            eng::PlatformSingletons::get_singleton(eng::PlayGamesPlugin::SINGLETON_NAME));
    }
    eng::PlayGamesPlugin* plugin = _plugin.get();
    if (!plugin) {
        eng::push_error(std::string(PREFIX) + "The Play Games plugin could not be found");
        co_return;
    }
    if (plugin->initialize() != eng::Error::Ok) co_return;
    // The plugin is one object for its four clients: they exist once their answers are connected.
    plugin->user_authenticated.connect(this,
                                       [this](bool authenticated) { _on_user_authenticated(authenticated); });
    plugin->game_loaded.connect(this, [this](const std::shared_ptr<const eng::PlayGamesSnapshot>& snapshot) {
        _on_game_loaded(snapshot);
    });
    plugin->game_saved.connect(
        this, [this](bool is_saved, const std::string& name, const std::string& description) {
            _on_game_saved(is_saved, name, description);
        });
    plugin->conflict_emitted.connect(
        this, [this](const eng::PlayGamesSnapshotConflict& conflict) { _on_snapshots_conflict(conflict); });
    // Set before the question below, since the answer may arrive during that call and its
    // listeners may already use the back-end.
    _clients_created = true;
    // If is_authenticated() is answered before it returns, the count has moved, say from 0 to 1,
    // and waiting would miss a signal already emitted. An unchanged count means the answer is
    // still to come.
    const int answers = _sign_in_answers;
    plugin->is_authenticated();
    if (_sign_in_answers == answers) co_await user_authenticated;
}

// Flag and count change before the signal goes out, so that listeners and the resumed
// initialize_async() see the new state.
void SocialPlatformGooglePlayGames::_on_user_authenticated(bool authenticated) {
    _print_debug(eng::str(PREFIX, "User authenticated: ", authenticated ? "true" : "false"));
    _is_authenticated = authenticated;
    ++_sign_in_answers;
    user_authenticated.emit(authenticated);
}

// The weak handle gives null once the plugin is gone, so callers test the returned pointer rather
// than the flags.
eng::PlayGamesPlugin* SocialPlatformGooglePlayGames::signed_in_plugin() const {
    return _clients_created && _is_authenticated ? _plugin.get() : nullptr;
}

// Needs the clients but no signed-in player, as signing in is its purpose. The result comes
// through _on_user_authenticated().
void SocialPlatformGooglePlayGames::authenticate() {
    if (eng::PlayGamesPlugin* plugin = _clients_created ? _plugin.get() : nullptr) plugin->sign_in();
}

// The banner flag is ignored. When service_id() finds no id for the number, nothing is sent.
void SocialPlatformGooglePlayGames::unlock_achievement(int achievement_id, bool) {
    eng::PlayGamesPlugin* plugin = signed_in_plugin();
    if (!plugin) return;
    if (const std::string* id = service_id(_achievement_id_map, achievement_id, "achievement", PREFIX))
        plugin->unlock_achievement(*id);
}

void SocialPlatformGooglePlayGames::reveal_achievement(int achievement_id) {
    eng::PlayGamesPlugin* plugin = signed_in_plugin();
    if (!plugin) return;
    if (const std::string* id = service_id(_achievement_id_map, achievement_id, "achievement", PREFIX))
        plugin->reveal_achievement(*id);
}

void SocialPlatformGooglePlayGames::show_all_achievements() {
    if (eng::PlayGamesPlugin* plugin = signed_in_plugin()) plugin->show_achievements();
}

// Scores are not queued: one submitted while signed out is dropped, and the caller is not told.
void SocialPlatformGooglePlayGames::submit_score(int leaderboard_id, std::int64_t score) {
    eng::PlayGamesPlugin* plugin = signed_in_plugin();
    if (!plugin) return;
    if (const std::string* id = service_id(_leaderboard_id_map, leaderboard_id, "leaderboard", PREFIX))
        plugin->submit_score(*id, score);
}

void SocialPlatformGooglePlayGames::show_all_leaderboards() {
    if (eng::PlayGamesPlugin* plugin = signed_in_plugin()) plugin->show_all_leaderboards();
}

void SocialPlatformGooglePlayGames::show_leaderboard(int leaderboard_id) {
    eng::PlayGamesPlugin* plugin = signed_in_plugin();
    if (!plugin) return;
    if (const std::string* id = service_id(_leaderboard_id_map, leaderboard_id, "leaderboard", PREFIX))
        plugin->show_leaderboard(*id);
}

std::shared_ptr<eng::Texture2D> SocialPlatformGooglePlayGames::get_achievements_icon() {
    return eng::load<eng::Texture2D>(ICON_ACHIEVEMENTS);
}

std::shared_ptr<eng::Texture2D> SocialPlatformGooglePlayGames::get_leaderboards_icon() {
    return eng::load<eng::Texture2D>(ICON_LEADERBOARDS);
}

// Reads of one name share a load: two reads before the answer make one load_game() call, and that
// answer serves both. Sign-in is not checked here; supports_cloud_save() reports it.
void SocialPlatformGooglePlayGames::get_cloud_save_data(const std::string& file_name, ReadSuccess success,
                                                        Failure fail) {
    eng::PlayGamesPlugin* plugin = _clients_created ? _plugin.get() : nullptr;
    if (!plugin) {
        if (fail) fail("Not supported");
        return;
    }
    // Empty callbacks are stored too, and _answer_reads() skips them. Both lists are filled before
    // load_game(), so an answer given during that call finds them.
    _load_game_success_callbacks[file_name].push_back(std::move(success));
    _load_game_failure_callbacks[file_name].push_back(std::move(fail));
    bool& loading = _loading_save_game[file_name];
    if (loading) return;  // the running load answers this read too
    // Raised before the request: an answer inside load_game() lowers it again, and raising it
    // afterwards would leave the name marked as loading with no answer on its way.
    loading = true;
    plugin->load_game(file_name, true);
}

void SocialPlatformGooglePlayGames::save_cloud_save_data(const std::string& file_name,
                                                         const std::string& data, WriteSuccess success,
                                                         Failure fail) {
    // Unlike reads, writes of one name are not merged: each carries its own data and becomes its
    // own save.
    if (!_clients_created || !_plugin.get()) {
        if (fail) fail("Not supported");
        return;
    }
    _send_save(file_name, data, {std::move(success), std::move(fail)});
}

// Clearing takes the ordinary save path: it waits its turn in the name's write queue and is
// answered by the same signal. No snapshot is deleted.
void SocialPlatformGooglePlayGames::clear_cloud_save_data(const std::string& file_name, WriteSuccess success,
                                                          Failure fail) {
    save_cloud_save_data(file_name, "", std::move(success), std::move(fail));
}

// Queues before sending, so that an answer arriving inside save_game() finds its entry. The plugin
// pointer is used unchecked here, so callers must have tested it.
void SocialPlatformGooglePlayGames::_send_save(const std::string& name, const std::string& data,
                                               Write write) {
    _save_game_callbacks[name].push_back(std::move(write));
    _plugin.get()->save_game(name, "", std::vector<std::uint8_t>(data.begin(), data.end()));
}

// Ends the load of one name. A non-null text goes to the success callbacks; a null one sends the
// error to the failure callbacks.
void SocialPlatformGooglePlayGames::_answer_reads(const std::string& name, const std::string* text,
                                                  const std::string& error) {
    // Lowered before the callbacks run, or a read made from one of them would join a load that is
    // already over.
    _loading_save_game[name] = false;
    // A callback may read again: it starts a new load with fresh lists.
    std::vector<ReadSuccess> successes = std::move(_load_game_success_callbacks[name]);
    std::vector<Failure> failures = std::move(_load_game_failure_callbacks[name]);
    // A moved-from vector has unspecified content, so both lists are emptied explicitly.
    _load_game_success_callbacks[name].clear();
    _load_game_failure_callbacks[name].clear();
    if (text) {
        for (const ReadSuccess& success : successes)
            if (success) success(*text);
    } else {
        for (const Failure& fail : failures)
            if (fail) fail(error);
    }
}

void SocialPlatformGooglePlayGames::_on_game_loaded(
    const std::shared_ptr<const eng::PlayGamesSnapshot>& snapshot) {
    if (!snapshot) {
        // It carries no name: every running read is released, so their documents read the local files.
        eng::push_error(NULL_SNAPSHOT);
        // Names are gathered first because a callback may change the map. With A and B running, a
        // new read of A from A's callback starts a fresh load, which this pass does not fail.
        std::vector<std::string> running;
        for (const auto& [name, loading] : _loading_save_game)
            if (loading) running.push_back(name);
        for (const std::string& name : running) _answer_reads(name, nullptr, NULL_SNAPSHOT);
        return;
    }
    const std::string& name = snapshot->metadata.unique_name;
    _print_debug(std::string(PREFIX) + "_on_game_loaded " + name);
    const std::string text = text_of(snapshot->content);
    _answer_reads(name, &text, "");
}

void SocialPlatformGooglePlayGames::_on_game_saved(bool is_saved, const std::string& name,
                                                   const std::string& description) {
    _print_debug(
        eng::str(PREFIX, "_on_game_saved ", is_saved ? "true" : "false", " ", name, " ", description));
    auto it = _save_game_callbacks.find(name);
    if (it == _save_game_callbacks.end() || it->second.empty()) return;
    // Taken off the queue before its callback runs, as that callback may save the same name again.
    // With two writes waiting, the first answer settles the first write and leaves the second in
    // front.
    Write write = std::move(it->second.front());
    it->second.pop_front();
    if (is_saved) {
        if (write.success) write.success();
    } else if (write.fail) {
        write.fail(NOT_SAVED);
    }
}

void SocialPlatformGooglePlayGames::_on_snapshots_conflict(const eng::PlayGamesSnapshotConflict& conflict) {
    // _keep_copy() dereferences both snapshots, so a conflict lacking one must stop here.
    if (!conflict.server_snapshot || !conflict.conflicting_snapshot) {
        eng::push_warning(std::string(PREFIX) + "A conflict without both copies was ignored");
        return;
    }
    const eng::PlayGamesSnapshotMetadata& server = conflict.server_snapshot->metadata;
    _print_debug(eng::str(PREFIX, "_on_snapshots_conflict ", server.unique_name, " ", server.snapshot_id, " ",
                          conflict.conflicting_snapshot->metadata.snapshot_id));
    std::vector<FileInfoRef> copies;
    for (const auto& snapshot : {conflict.server_snapshot, conflict.conflicting_snapshot}) {
        auto info = std::make_shared<FileInfoPlayGames>();
        info->set_snapshot(snapshot);
        copies.push_back(std::move(info));
    }
    // The callback holds the back-end weakly and the conflict by value: it does nothing once the
    // back-end is gone, and does not rely on the signal's argument still existing.
    eng::Weak<SocialPlatformGooglePlayGames> self(this);
    FileManager::resolve_file_conflicts(copies, [self, conflict](const FileInfoRef& kept) {
        auto* copy = dynamic_cast<const FileInfoPlayGames*>(kept.get());
        SocialPlatformGooglePlayGames* backend = self.get();
        if (backend && copy && copy->snapshot) backend->_keep_copy(conflict, *copy->snapshot);
    });
}

void SocialPlatformGooglePlayGames::_keep_copy(const eng::PlayGamesSnapshotConflict& conflict,
                                               const eng::PlayGamesSnapshot& kept) {
    eng::PlayGamesPlugin* plugin = _clients_created ? _plugin.get() : nullptr;
    if (!plugin) return;
    // Snapshot ids tell the copies apart. With server "s" and conflicting "c", keeping "c" deletes
    // "s" and saves the text of "c" under the server's name; keeping "s" deletes "c" and saves
    // nothing.
    const bool kept_server = kept.metadata.snapshot_id == conflict.server_snapshot->metadata.snapshot_id;
    const eng::PlayGamesSnapshot& dropped =
        kept_server ? *conflict.conflicting_snapshot : *conflict.server_snapshot;
    plugin->delete_snapshot(dropped.metadata.snapshot_id);
    const std::string& name = conflict.server_snapshot->metadata.unique_name;
    const std::string text = text_of(kept.content);
    // The service keeps its own copy under the name: the other one is written over it. Its answer pairs
    // with this write, not with a document's.
    if (!kept_server) _send_save(name, text, {});
    // Reads waiting for this name succeed with the kept text, without another load.
    _answer_reads(name, &text, "");
}
