/*
 * Exercises the fake Play Games plugin, which answers through signals when the scene tree finishes
 * a frame. Handlers collect the answers in vectors, the test makes its calls, steps the tree and
 * then compares what arrived. One test covers signing in, the other covers snapshots from saving
 * to loading, conflict and deletion. The plugin is not given the tree, yet a tree has to exist and
 * be stepped for the answers to come.
 */
#include "engine/services/fake_play_games_plugin.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"

using namespace eng;

namespace {

// Snapshot content is raw bytes, so this and the helper below convert to and from text to keep the
// comparisons readable.
std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}
std::string text(const PlayGamesSnapshot& snapshot) {
    return {snapshot.content.begin(), snapshot.content.end()};
}

}  // namespace

TEST(FakePlayGamesPlugin, SignInIsAnsweredThroughItsSignalAtTheEndOfTheFrame) {
    SceneTree tree;
    FakePlayGamesPlugin plugin;
    std::vector<bool> answers;
    plugin.user_authenticated.connect([&](bool signed_in) { answers.push_back(signed_in); });
    EXPECT_EQ(plugin.initialize(), Error::Ok);
    // The call's own result is not used: the answer is the signal, which makes it the first of the
    // three entries expected below.
    plugin.is_authenticated();
    EXPECT_TRUE(answers.empty());
    tree.step(1.0 / 60);
    plugin.sign_in();
    // The flag changes between two requests of the same frame, and both are answered false.
    plugin.sign_in_succeeds = false;
    plugin.sign_in();
    tree.step(1.0 / 60);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    plugin.sign_in_succeeds = true;
    plugin.sign_in();
    tree.step(1.0 / 60);
    EXPECT_TRUE(answers.back());
    EXPECT_EQ(plugin.calls,
              (std::vector<std::string>{"initialize", "is_authenticated", "sign_in", "sign_in", "sign_in"}));
}

TEST(FakePlayGamesPlugin, SnapshotsAreSavedLoadedDeletedAndReportedInConflict) {
    SceneTree tree;
    FakePlayGamesPlugin plugin;
    std::vector<std::shared_ptr<const PlayGamesSnapshot>> loaded;
    std::vector<std::string> saved;
    std::vector<PlayGamesSnapshotConflict> conflicts;
    plugin.game_loaded.connect([&](const auto& snapshot) { loaded.push_back(snapshot); });
    plugin.game_saved.connect(
        [&](bool ok, const std::string& name, const std::string&) { saved.push_back(str(ok, " ", name)); });
    plugin.conflict_emitted.connect([&](const PlayGamesSnapshotConflict& c) { conflicts.push_back(c); });

    plugin.save_game("slot_1", "", bytes("{\"coins\":5}"));
    // This save is refused, so the load after it still finds 5 coins and not 9. Both saves are
    // reported, with the flag telling them apart.
    plugin.saves_succeed = false;
    plugin.save_game("slot_1", "", bytes("{\"coins\":9}"));
    plugin.load_game("slot_1", true);
    // The second argument decides what a missing name gives: true yields a new empty snapshot
    // called slot_2, while false yields a null pointer for slot_3. Handlers must check for null
    // before reading.
    plugin.load_game("slot_2", true);
    plugin.load_game("slot_3", false);
    tree.step(1.0 / 60);
    EXPECT_EQ(saved, (std::vector<std::string>{"true slot_1", "false slot_1"}));
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(text(*loaded[0]), "{\"coins\":5}");
    EXPECT_EQ(loaded[0]->metadata.last_modified_timestamp, plugin.now_ms);
    EXPECT_EQ(loaded[1]->metadata.unique_name, "slot_2");
    EXPECT_TRUE(loaded[1]->content.empty());
    EXPECT_EQ(loaded[2], nullptr);

    // The stored snapshot is reported as the server's side, and the text given here becomes the
    // conflicting side from the tablet.
    plugin.emit_conflict("slot_1", "{\"coins\":7}", "tablet", 1'600'000'000'000);
    tree.step(1.0 / 60);
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(text(*conflicts[0].server_snapshot), "{\"coins\":5}");
    EXPECT_EQ(conflicts[0].conflicting_snapshot->metadata.device_name, "tablet");
    // Both sides belong to the same save, so their ids are what tells them apart.
    EXPECT_NE(conflicts[0].server_snapshot->metadata.snapshot_id,
              conflicts[0].conflicting_snapshot->metadata.snapshot_id);
    // Deletion goes by snapshot id, whereas the lookup goes by name.
    plugin.delete_snapshot(conflicts[0].server_snapshot->metadata.snapshot_id);
    EXPECT_EQ(plugin.find_snapshot("slot_1"), nullptr);
}
