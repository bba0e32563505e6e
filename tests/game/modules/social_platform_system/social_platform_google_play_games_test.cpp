/*
 * Exercises SocialPlatformGooglePlayGames against a scripted eng::FakePlayGamesPlugin, through the
 * manager, directly, and through a FileSystemFallback chain. In that chain FileSystemSocial leads
 * to the cloud, and an in-memory file system takes over when the cloud fails. Reads and writes are
 * queued first and answered when frames are stepped or a test emits a plugin signal by hand. The
 * tests then look at the fake's calls, its snapshots, the local files and the order of the
 * answers.
 */
#include "game/modules/social_platform_system/social_platform_google_play_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/services/fake_play_games_plugin.h"
#include "engine/services/platform_singletons.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/file_system/file_system_fallback.h"
#include "game/modules/file_system/file_system_social.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/social_platform_system/file_info_play_games.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

class PlayGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileManager::reset();
        // The cloud is asked first and the local files second. Tests look into the local side to
        // see whether a request fell through.
        chain->main_file_system = std::make_shared<FileSystemSocial>();
        chain->fallback_file_system = local;
    }
    void TearDown() override {
        // These settings are static and would carry over into the next test, so each is put back
        // here.
        eng::OS::set_auto_accept_quit(true);
        eng::OS::clear_feature_overrides();
        FileManager::reset();
    }

    // The manager with the Play Games back-end on the fake (or on no plugin), initialised.
    void start(bool with_plugin = true) {
        manager = tree.add_singleton(std::make_unique<SocialPlatformManager>());
        eng::PlayGamesPlugin* plugin = with_plugin ? &fake : nullptr;
        manager->set_backend_factory(
            [plugin] { return std::make_unique<SocialPlatformGooglePlayGames>(plugin); });
        eng::start(manager->initialize());
        tree.step_frames(2);
        ASSERT_TRUE(manager->is_initialized);
        // Forgets what start-up sent, so the exact comparisons in the tests begin with their own
        // requests.
        fake.calls.clear();
    }
    // Makes both requests before any frame runs, so the second finds the first still under way.
    // Answers are appended, so a missing or repeated one changes the vector's length.
    std::vector<std::string> read_twice(const std::string& name) {
        std::vector<std::string> answers;
        for (int i = 0; i < 2; ++i)
            chain->_get_data(
                name, [&](const std::string& text) { answers.push_back(text); },
                [&](const std::string& error) { answers.push_back("failed: " + error); });
        tree.step_frames(3);
        return answers;
    }
    int sent(const std::string& prefix) const {
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test: "load_game" counts loads of any name.
        return int(std::count_if(fake.calls.begin(), fake.calls.end(),
                                 [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }

    LogCapture log;
    TempUserDir user_dir;
    eng::SceneTree tree;
    eng::FakePlayGamesPlugin fake;
    SocialPlatformManager* manager = nullptr;
    std::shared_ptr<MemoryFileSystem> local = std::make_shared<MemoryFileSystem>();
    std::shared_ptr<FileSystemFallback> chain = std::make_shared<FileSystemFallback>();
};

TEST_F(PlayGamesTest, APluginThatCannotStartLeavesTheLocalFilesAndNeverSignsIn) {
    struct Case {
        const char* name;
        bool with_plugin;
        int errors;
    };
    const Case cases[] = {{"initialisation refused", true, 0}, {"no plugin", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.initialize_result = eng::Error::Failed;
        // The fake would report a signed-in player, so the checks below show that the back-end
        // doesn't rely on that when the plugin couldn't start.
        fake.signed_in = true;
        log.problems.clear();
        start(c.with_plugin);
        EXPECT_FALSE(manager->supports_cloud_save());
        EXPECT_FALSE(manager->is_authenticated());
        local->files = {{"slot_1", "local"}};
        // With no cloud support, both reads have to be served from the local files.
        EXPECT_EQ(read_twice("slot_1"), (std::vector<std::string>{"local", "local"}));
        manager->unlock_achievement(SocialPlatformManager::ACH_START);
        EXPECT_TRUE(fake.calls.empty());
        // A plugin that refuses to initialise is no logged problem, while a missing one is
        // reported once.
        EXPECT_EQ(int(log.problems.size()), c.errors);
        manager->queue_free();
        // queue_free() takes effect with the frame, so the old manager is gone before the next
        // pass adds another singleton.
        tree.step_frames(1);
    }
}

TEST_F(PlayGamesTest, SignedInItSendsMappedIdentifiersAndSignedOutNothing) {
    // Both passes share one fixture, so the end of the loop body empties the log and removes the
    // manager.
    for (bool signed_in : {true, false}) {
        fake.signed_in = signed_in;
        start();
        EXPECT_EQ(manager->is_authenticated(), signed_in);
        EXPECT_EQ(log.count(std::string("[PlayGames] User authenticated: ") + (signed_in ? "true" : "false")),
                  1);
        manager->unlock_achievement(SocialPlatformManager::ACH_START);
        manager->reveal_achievement(SocialPlatformManager::ACH_BEAT_LVL_2);
        manager->submit_score(SocialPlatformManager::HS_LVL_3, 1200);
        manager->show_leaderboard(SocialPlatformManager::HS_RICHEST);
        manager->show_all_leaderboards();
        manager->show_all_achievements();
        manager->get_backend()->unlock_achievement(99);  // no identifier: a warning, nothing sent
        const std::vector<std::string> expected =
            signed_in ? std::vector<std::string>{"unlock_achievement ACH_START",
                                                 "reveal_achievement ACH_BEAT_LVL_2",
                                                 "submit_score HS_LVL_3 1200",
                                                 "show_leaderboard HS_RICHEST",
                                                 "show_all_leaderboards",
                                                 "show_achievements"}
                      : std::vector<std::string>{};
        EXPECT_EQ(fake.calls, expected);
        // Identifier 99 gives a warning only when signed in. Signed out, the request is dropped
        // before its identifier is looked up, so the log stays empty.
        EXPECT_EQ(log.problems.size(), signed_in ? 1u : 0u);
        log.problems.clear();
        log.lines.clear();
        manager->queue_free();
        tree.step_frames(1);
    }
}

TEST_F(PlayGamesTest, TwoReadsShareOneLoadAndTwoWritesAreAnsweredOneEach) {
    fake.signed_in = true;
    fake.put_snapshot("slot_1", "cloud", "phone", 1'700'000'000'000);
    start();
    EXPECT_EQ(read_twice("slot_1"), (std::vector<std::string>{"cloud", "cloud"}));
    // The two reads were made in one frame, so the second joins the first one's load and both
    // receive "cloud".
    EXPECT_EQ(sent("load_game"), 1);

    std::vector<std::string> answers;
    chain->_save_data(
        "slot_1", "first", [&] { answers.push_back("ok"); },
        [&](const std::string& e) { answers.push_back(e); });
    // The fake settles a save's outcome when it is called: the first write, still unanswered here,
    // succeeds and only the second is refused.
    fake.saves_succeed = false;
    chain->_save_data(
        "slot_1", "second", [&] { answers.push_back("ok"); },
        [&](const std::string& e) { answers.push_back(e); });
    tree.step_frames(3);
    EXPECT_EQ(sent("save_game"), 2);
    // The refused second write reaches the local file; the fallback then answers it as saved.
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(local->files["slot_1"], "second");
    // The service still holds "first" while the local file holds "second", so the refused write
    // replaced nothing in the cloud.
    EXPECT_EQ(std::string(fake.find_snapshot("slot_1")->content.begin(),
                          fake.find_snapshot("slot_1")->content.end()),
              "first");
}

TEST_F(PlayGamesTest, ASaveAnswerReachesTheOldestWriteOfItsNameOnly) {
    fake.signed_in = true;
    start();
    SocialPlatformSystem* backend = manager->get_backend();
    std::vector<std::string> answers;
    auto write = [&](const char* who) {
        // Called on the back-end itself, because the fallback chain would turn the refused write
        // into a success.
        backend->save_cloud_save_data(
            "slot_1", who, [&answers, who] { answers.push_back(std::string(who) + " ok"); },
            [&answers, who](const std::string& e) { answers.push_back(who + (": " + e)); });
    };
    write("a");
    fake.saves_succeed = false;
    write("b");
    fake.game_saved.emit(true, "slot_2", "");  // another name: nobody answered
    tree.step_frames(2);
    // Were the name ignored, the slot_2 signal would answer "a", the real success of "a" would go
    // to "b", and the refusal would find nobody.
    EXPECT_EQ(answers, (std::vector<std::string>{"a ok", "b: Game was not saved"}));
}

TEST_F(PlayGamesTest, ALoadWithoutASnapshotFailsTheRunningReadsSoTheLocalFilesAreRead) {
    fake.signed_in = true;
    start();
    local->files = {{"slot_1", "local"}};
    std::vector<std::string> answers;
    chain->_get_data(
        "slot_1", [&](const std::string& t) { answers.push_back(t); }, [](const std::string&) {});
    // A null snapshot carries no name to match, so every running read has to fail. It is emitted
    // before any frame, while the read is still waiting.
    fake.game_loaded.emit(nullptr);
    // No frame is stepped in between: the failure and the fall back to the local file both happen
    // inside the emit.
    EXPECT_EQ(answers, (std::vector<std::string>{"local"}));
    EXPECT_EQ(log.count(SocialPlatformGooglePlayGames::NULL_SNAPSHOT), 1);
    tree.step_frames(2);  // the real answer that follows finds nobody waiting
    EXPECT_EQ(answers.size(), 1u);
}

TEST(FileInfoPlayGames, ACopyTakesItsNameDeviceAndWholeSecondsFromTheSnapshot) {
    auto snapshot = std::make_shared<eng::PlayGamesSnapshot>();
    // The snapshot's time is in milliseconds and the file info's in seconds. 1'700'000'000'999
    // becomes 1'700'000'000: the 999 is cut off, where rounding would give one second more.
    snapshot->metadata = {"slot_1", "snapshot-7", "phone", 1'700'000'000'999};
    FileInfoPlayGames info;
    info.set_snapshot(snapshot);
    EXPECT_EQ(info.file_name, "slot_1");
    EXPECT_EQ(info.device_name, "phone");
    EXPECT_EQ(info.modification_unix_time, 1'700'000'000);
}

TEST_F(PlayGamesTest, ASlotConflictKeepsTheChosenCopyOnTheServiceAndInTheDocument) {
    fake.signed_in = true;
    fake.put_snapshot("slot_1", R"({"K":"server"})", "tablet", 1'700'000'000'000);
    start();
    // Added after start(), so the cloud is already available when the slot is first read; the
    // value "server" below confirms where it came from.
    tree.add_singleton(std::make_unique<SaveManager>());
    GameSave* save = nullptr;
    SaveManager::instance.get()->use_save_by_name("slot_1", [&](GameSave* s) { save = s; });
    tree.step_frames(3);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->get_data("K"), "server");

    // Copied before the conflict, because this snapshot is the one to be deleted and its id
    // couldn't be looked up by name afterwards.
    const std::string server_id = fake.find_snapshot("slot_1")->metadata.snapshot_id;
    fake.emit_conflict("slot_1", R"({"K":"other"})", "phone", 1'700'000'100'000);
    tree.step_frames(2);
    std::vector<PromptWindow*> prompts = tree.get_root()->find_children_of_type<PromptWindow>(false);
    // ASSERT is needed here, as the lines below index into the list.
    ASSERT_EQ(prompts.size(), 1u);
    ASSERT_EQ(prompts[0]->get_entries().size(), 2u);
    // Entries count from 0, so this picks the second of the two, the copy from the phone with
    // "other".
    prompts[0]->press_entry(1);
    tree.step_frames(4);
    // The losing copy is deleted by id, not by name, since both copies are called slot_1.
    EXPECT_EQ(sent("delete_snapshot " + server_id), 1);
    const eng::PlayGamesSnapshot* kept = fake.find_snapshot("slot_1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->content.begin(), kept->content.end()), R"({"K":"other"})");
    // The document opened before the conflict shows the chosen data without being requested again,
    // so holders of the pointer see the change.
    EXPECT_EQ(save->get_data("K"), "other");
}

TEST_F(PlayGamesTest, TheManagerMakesThePlayGamesBackEndOnAndroidFromThePlatformSingleton) {
    eng::OS::set_feature_override("android", true);
    eng::PlatformSingletons::register_singleton(eng::PlayGamesPlugin::SINGLETON_NAME, &fake);
    // Set before initialize(), which reads the sign-in state as it starts up.
    fake.signed_in = true;
    manager = tree.add_singleton(std::make_unique<SocialPlatformManager>());
    eng::start(manager->initialize());
    tree.step_frames(2);
    EXPECT_TRUE(dynamic_cast<SocialPlatformGooglePlayGames*>(manager->get_backend()));
    EXPECT_TRUE(manager->supports_cloud_save());
    EXPECT_EQ(manager->get_achievements_text(), "playgames_achievements");
    EXPECT_NE(manager->get_leaderboards_icon(), nullptr);
    // Removes the registry's pointer to the fixture's fake before the fake goes away.
    eng::PlatformSingletons::unregister_singleton(eng::PlayGamesPlugin::SINGLETON_NAME);
}

}  // namespace
