/*
 * Logs each call and imitates the service over an in-memory collection of snapshots keyed by name.
 * Requests with an answer emit their signal through later, so callers never get it inside the
 * call; achievement and leaderboard requests are only logged. Snapshots handed out are shared
 * immutable copies, so later saves don't alter what a listener holds.
 */
#include "engine/services/fake_play_games_plugin.h"

#include "engine/core/message_queue.h"
#include "engine/core/str.h"

namespace eng {

namespace {

// Runs `answer` at the end of the frame, unless the fake is gone by then.
template <class F>
void later(FakePlayGamesPlugin* fake, F answer) {
    Weak<FakePlayGamesPlugin> self(fake);
    // The answer is copied into the deferred call, so its captures must own their data; a
    // reference to a caller's local would dangle by then.
    call_deferred([self, answer] {
        if (FakePlayGamesPlugin* alive = self.get()) answer(*alive);
    });
}

}  // namespace

PlayGamesSnapshot FakePlayGamesPlugin::make_snapshot(std::string_view name, std::string_view text,
                                                     std::string_view device, std::int64_t time_ms) {
    PlayGamesSnapshot snapshot;
    snapshot.metadata.unique_name = std::string(name);
    // The counter advances for each snapshot made, stored or not, so saving a name again gives it
    // a new id.
    snapshot.metadata.snapshot_id = str("snapshot-", ++_next_snapshot);
    snapshot.metadata.device_name = std::string(device);
    snapshot.metadata.last_modified_timestamp = time_ms;
    snapshot.content.assign(text.begin(), text.end());
    return snapshot;
}

void FakePlayGamesPlugin::put_snapshot(std::string_view name, std::string_view text, std::string_view device,
                                       std::int64_t time_ms) {
    _snapshots[std::string(name)] = make_snapshot(name, text, device, time_ms);
}

const PlayGamesSnapshot* FakePlayGamesPlugin::find_snapshot(std::string_view name) const {
    auto it = _snapshots.find(name);
    // Points at the stored snapshot, which a later save or delete changes or removes; the callers
    // here copy it before deferring.
    return it == _snapshots.end() ? nullptr : &it->second;
}

void FakePlayGamesPlugin::emit_conflict(std::string_view name, std::string_view other_text,
                                        std::string_view other_device, std::int64_t other_time_ms) {
    PlayGamesSnapshotConflict conflict;
    // With nothing stored under the name, an empty snapshot stands for the server's side and is
    // not added to the collection.
    if (const PlayGamesSnapshot* stored = find_snapshot(name))
        conflict.server_snapshot = std::make_shared<const PlayGamesSnapshot>(*stored);
    else
        conflict.server_snapshot =
            std::make_shared<const PlayGamesSnapshot>(make_snapshot(name, "", device_name, now_ms));
    conflict.conflicting_snapshot = std::make_shared<const PlayGamesSnapshot>(
        make_snapshot(name, other_text, other_device, other_time_ms));
    later(this, [conflict](FakePlayGamesPlugin& fake) { fake.conflict_emitted.emit(conflict); });
}

Error FakePlayGamesPlugin::initialize() {
    calls.push_back("initialize");
    return initialize_result;
}

void FakePlayGamesPlugin::answer_sign_in() {
    // Reads signed_in when the deferred call runs, not when asked: is_authenticated followed by a
    // successful sign_in in the same frame emits true twice.
    later(this, [](FakePlayGamesPlugin& fake) { fake.user_authenticated.emit(fake.signed_in); });
}

void FakePlayGamesPlugin::is_authenticated() {
    calls.push_back("is_authenticated");
    answer_sign_in();
}

void FakePlayGamesPlugin::sign_in() {
    calls.push_back("sign_in");
    // A failed attempt also clears an earlier sign-in.
    signed_in = sign_in_succeeds;
    answer_sign_in();
}

void FakePlayGamesPlugin::unlock_achievement(const std::string& achievement_id) {
    calls.push_back(str("unlock_achievement ", achievement_id));
}

void FakePlayGamesPlugin::reveal_achievement(const std::string& achievement_id) {
    calls.push_back(str("reveal_achievement ", achievement_id));
}

void FakePlayGamesPlugin::show_achievements() {
    calls.push_back("show_achievements");
}

void FakePlayGamesPlugin::submit_score(const std::string& leaderboard_id, std::int64_t score) {
    calls.push_back(str("submit_score ", leaderboard_id, " ", score));
}

void FakePlayGamesPlugin::show_all_leaderboards() {
    calls.push_back("show_all_leaderboards");
}

void FakePlayGamesPlugin::show_leaderboard(const std::string& leaderboard_id) {
    calls.push_back(str("show_leaderboard ", leaderboard_id));
}

void FakePlayGamesPlugin::load_game(const std::string& name, bool create_if_not_found) {
    calls.push_back(str("load_game ", name));
    // Stays null when the name is unknown and creation wasn't requested; game_loaded is still
    // emitted, with null.
    std::shared_ptr<const PlayGamesSnapshot> snapshot;
    if (const PlayGamesSnapshot* stored = find_snapshot(name))
        snapshot = std::make_shared<const PlayGamesSnapshot>(*stored);
    else if (create_if_not_found)
        snapshot = std::make_shared<const PlayGamesSnapshot>(make_snapshot(name, "", device_name, now_ms));
    later(this, [snapshot](FakePlayGamesPlugin& fake) { fake.game_loaded.emit(snapshot); });
}

void FakePlayGamesPlugin::save_game(const std::string& name, const std::string& description,
                                    const std::vector<std::uint8_t>& data) {
    calls.push_back(str("save_game ", name));
    // Fixed now, so changing saves_succeed later in the frame doesn't alter this answer. A failed
    // save keeps the previous snapshot and still emits game_saved, with false.
    const bool saved = saves_succeed;
    if (saved) {
        PlayGamesSnapshot& snapshot = _snapshots[name] = make_snapshot(name, "", device_name, now_ms);
        // The bytes are assigned directly, replacing the empty text passed to make_snapshot.
        snapshot.content = data;
    }
    later(this, [saved, name, description](FakePlayGamesPlugin& fake) {
        fake.game_saved.emit(saved, name, description);
    });
}

void FakePlayGamesPlugin::delete_snapshot(const std::string& snapshot_id) {
    calls.push_back(str("delete_snapshot ", snapshot_id));
    // Entries are keyed by name, so finding an id takes a scan; an unknown id removes nothing, and
    // no signal reports the outcome.
    std::erase_if(_snapshots,
                  [&](const auto& entry) { return entry.second.metadata.snapshot_id == snapshot_id; });
}

}  // namespace eng
