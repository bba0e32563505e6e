/*
 * Runs SocialPlatformGameCenter under a SocialPlatformManager against a scripted
 * eng::FakeGameCenter, then compares the calls the fake recorded, the answers callbacks received
 * and the lines logged. Most tests go through start(), which installs the back-end, lets it
 * initialise and clears the recorded calls, so exact comparisons see only the test's own requests.
 * Answers normally arrive over later frames, so a test makes its requests, steps the tree and only
 * then checks. Failures and incoming events are scripted on the fake before those frames run.
 */
#include "game/modules/social_platform_system/social_platform_game_center.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/services/fake_game_center.h"
#include "engine/services/fake_game_center_saved_game.h"
#include "engine/services/platform_singletons.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "tests/support/log_capture.h"

namespace {

class GameCenterTest : public ::testing::Test {
protected:
    // FileManager is reached through static functions, so what it holds outlives a fixture;
    // resetting it on both sides keeps one test's state out of the next.
    void SetUp() override { FileManager::reset(); }
    void TearDown() override {
        eng::OS::clear_feature_overrides();
        FileManager::reset();
    }

    // Passing false hands the back-end a null GameCenter. The ASSERT here ends only this helper,
    // so the calling test still goes on after a failed start.
    void start(bool with_singleton = true) {
        manager = tree.add_singleton(std::make_unique<SocialPlatformManager>());
        eng::GameCenter* center = with_singleton ? &fake : nullptr;
        // The factory has to be set before initialize(). Without one the manager picks a back-end
        // by platform, which the iOS test at the end relies on. The pointer is captured by value
        // because the lambda outlives this function's locals.
        manager->set_backend_factory([center] { return std::make_unique<SocialPlatformGameCenter>(center); });
        eng::start(manager->initialize());
        tree.step_frames(3);
        ASSERT_TRUE(manager->is_initialized);
        fake.calls.clear();
    }
    // Reads each name through the manager, in one frame; answers what each got after a few frames.
    std::vector<std::string> read(const std::vector<std::string>& names) {
        // The marker stands for a name that neither callback answered. It must differ from an
        // empty string, which is a proper answer for a name without a saved game.
        std::vector<std::string> answers(names.size(), "<none>");
        for (std::size_t i = 0; i < names.size(); ++i)
            manager->get_cloud_save_data(
                names[i], [&answers, i](const std::string& text) { answers[i] = text; },
                [&answers, i](const std::string& error) { answers[i] = "failed: " + error; });
        // The callbacks refer to the local vector, so they have to run within these frames, before
        // the function returns.
        tree.step_frames(4);
        return answers;
    }
    // Compares the whole recorded text, arguments included: "load_data slot_1" doesn't count a
    // load of another name.
    int count(const std::string& call) const {
        return int(std::count(fake.calls.begin(), fake.calls.end(), call));
    }

    // Declaration order matters: the fake is built from the tree, so the tree comes first and is
    // destroyed after it. The manager pointer owns nothing, since the tree takes the unique_ptr in
    // add_singleton.
    LogCapture log;
    eng::SceneTree tree;
    eng::FakeGameCenter fake{tree};
    SocialPlatformManager* manager = nullptr;
};

TEST_F(GameCenterTest, NamesReadInOneFrameShareOneFetchAndANameWithoutASavedGameReadsEmpty) {
    fake.put_saved_game("slot_1", "one", "phone", 1'700'000'000, false);
    start();
    EXPECT_TRUE(manager->supports_cloud_save());
    // Only slot_1 was put on the service, so slot_2 gets an empty text through the success
    // callback, not an error. The single fetch answers both names, and data is then loaded for
    // slot_1.
    EXPECT_EQ(read({"slot_1", "slot_2"}), (std::vector<std::string>{"one", ""}));
    EXPECT_EQ(count("fetch_saved_games"), 1);
    EXPECT_EQ(count("load_data slot_1"), 1);
}

TEST_F(GameCenterTest, AchievementsScoresAndViewsUseTheEnumeratorNames) {
    start();
    manager->unlock_achievement(SocialPlatformManager::ACH_START);
    manager->reveal_achievement(SocialPlatformManager::ACH_BEAT_LVL_2);
    manager->submit_score(SocialPlatformManager::HS_RICHEST, 70);
    manager->show_leaderboard(SocialPlatformManager::HS_LVL_1);
    manager->show_all_achievements();
    manager->get_backend()->submit_score(42, 1);  // no identifier: a warning, nothing sent
    // Unlock and reveal go out as the same call and differ only in the number: 100 for the
    // unlocked ACH_START, 0 for the revealed ACH_BEAT_LVL_2.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{
                              "award_achievement ACH_START 100 true",
                              "award_achievement ACH_BEAT_LVL_2 0 true", "post_score HS_RICHEST 70",
                              "show_game_center leaderboards HS_LVL_1", "show_game_center achievements"}));
    // The one problem is the warning for identifier 42; the requests with known identifiers add
    // none.
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(manager->get_achievements_text(), "gamecenter_achievements");
}

TEST_F(GameCenterTest, EventsWithoutAResultSucceedAndFailuresLogTheirDescriptionOrCode) {
    // Must be set before start(), because signing in is part of initialisation. The failure is
    // logged with its code, 2, where the award below is logged with its description.
    fake.authentication_succeeds = false;
    start();
    EXPECT_FALSE(manager->is_authenticated());
    EXPECT_EQ(log.count("[GameCenter][authentication] Error: 2"), 1);
    fake.send(eng::Dictionary{{"type", "post_score"}, {"result", eng::Variant()}});
    // Arms a failure for the next event of this type, so it has to precede the send; the event
    // itself carries no result.
    fake.fail_next("award_achievement", "offline");
    fake.send(eng::Dictionary{{"type", "award_achievement"}});
    fake.send(eng::Dictionary{{"type", "no_such_event"}});
    fake.send(eng::Dictionary{{"name", "untyped"}});
    tree.step_frames(2);
    EXPECT_EQ(log.count("[GameCenter] Score posted to leaderboard"), 1);
    EXPECT_EQ(log.count("[GameCenter][award_achievement] Error: offline"), 1);
    // The two problems are the failed sign-in and the failed award. The event of unknown type and
    // the one without a type are passed over and add nothing.
    EXPECT_EQ(log.problems.size(), 2u);
}

TEST_F(GameCenterTest, AFailedFetchFailsEveryRead) {
    start();
    fake.fail_next("fetch_saved_games", "no network");
    // Both names wait on the same fetch, so its one error has to reach each of their failure
    // callbacks.
    EXPECT_EQ(read({"slot_1", "game_settings"}),
              (std::vector<std::string>{"failed: no network", "failed: no network"}));
}

TEST_F(GameCenterTest, TwoWritesOfANameAreAnsweredOneByEachEvent) {
    start();
    std::vector<std::string> answers;
    // Copies the writer's name into both callbacks, because they run after this call has returned.
    auto write = [&](const std::string& who) {
        manager->save_cloud_save_data(
            "slot_1", who, [&answers, who] { answers.push_back(who + " ok"); },
            [&answers, who](const std::string& e) { answers.push_back(who + ": " + e); });
    };
    write("a");
    // Set between the two writes so that it strikes the second only; "a" has already been sent.
    fake.fail_next("save_game_data", "disk full");
    write("b");
    tree.step_frames(2);
    // Each event completes one waiting write, oldest first. If the first event answered every
    // write of slot_1, "b" would be reported as saved and its disk error lost.
    EXPECT_EQ(answers, (std::vector<std::string>{"a ok", "b: disk full"}));
}

TEST_F(GameCenterTest, OnlyAChangeMadeOnAnotherDeviceReachesTheChangedElsewhereCallback) {
    start();
    std::vector<std::string> changed;
    FileManager::set_files_changed_externally_callback(
        [&](const FileInfoRef& info) { changed.push_back(info->device_name); });
    // Both copies have the same file name and differ in device, so recording device names shows
    // which event got through.
    auto* mine = fake.put_saved_game("slot_1", "x", "this device", 1, true);
    auto* theirs = fake.make_unlisted_copy("slot_1", "y", "tablet", 2, false);
    fake.send(eng::Dictionary{{"type", "player_did_modify_saved_game"},
                              {"saved_game", static_cast<eng::Object*>(mine)}});
    fake.send(eng::Dictionary{{"type", "player_did_modify_saved_game"},
                              {"saved_game", static_cast<eng::Object*>(theirs)}});
    tree.step_frames(2);
    EXPECT_EQ(changed, (std::vector<std::string>{"tablet"}));
}

TEST_F(GameCenterTest, AConflictLoadsTheKeptCopyAndResolvesWithItsData) {
    fake.put_saved_game("slot_1", "old", "this device", 10, true);
    start();
    EXPECT_EQ(read({"slot_1"}), (std::vector<std::string>{"old"}));
    auto* newer = fake.make_unlisted_copy("slot_1", "new", "tablet", 20, false);
    // The conflict pairs the listed copy, with time 10, and an unlisted one, with time 20, whose
    // data "new" is expected to survive.
    fake.emit_conflict({fake.find_saved_game("slot_1"), newer});
    tree.step_frames(3);
    // One load belongs to the first read and one to the conflict, giving 2. This is checked before
    // the last read, which could add a load of its own.
    EXPECT_EQ(count("load_data slot_1"), 2);
    EXPECT_EQ(count("resolve_conflicting_saved_games slot_1 2"), 1);
    EXPECT_EQ(fake.find_saved_game("slot_1")->data, "new");
    EXPECT_EQ(read({"slot_1"}), (std::vector<std::string>{"new"}));
}

TEST_F(GameCenterTest, WithoutTheSingletonItIsAnErrorOnceAndEveryRequestIsNotSupported) {
    start(false);
    EXPECT_FALSE(manager->is_authenticated());
    auto* backend = manager->get_backend();
    std::vector<std::string> answers;
    // The success callbacks are null, so these requests may only take the failure path. No frame
    // is stepped before the check, so the error has to be delivered inside the call.
    backend->get_cloud_save_data("slot_1", nullptr, [&](const std::string& e) { answers.push_back(e); });
    backend->save_cloud_save_data("slot_1", "x", nullptr,
                                  [&](const std::string& e) { answers.push_back(e); });
    EXPECT_EQ(answers, (std::vector<std::string>{"Not supported", "Not supported"}));
    // The missing singleton is reported once; the sign-in query and the two refused requests don't
    // repeat it.
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(GameCenterTest, ARefusedSignInRequestAnswersAFrameLater) {
    fake.authenticate_result = eng::Error::Unavailable;
    // Repeats the set-up instead of calling start(), which steps three frames and would hide the
    // moment between the request and its answer.
    manager = tree.add_singleton(std::make_unique<SocialPlatformManager>());
    manager->set_backend_factory([this] { return std::make_unique<SocialPlatformGameCenter>(&fake); });
    eng::start(manager->initialize());
    // Even a request refused at once completes on a later frame, so initialize() is still waiting
    // here. It then finishes normally, only without a signed-in player.
    EXPECT_FALSE(manager->is_initialized);
    tree.step_frames(1);
    EXPECT_TRUE(manager->is_initialized);
    EXPECT_FALSE(manager->is_authenticated());
}

TEST_F(GameCenterTest, TheManagerMakesTheGameCenterBackEndOnIosFromThePlatformSingleton) {
    eng::OS::set_feature_override("ios", true);
    // Override and singleton must both be in place before initialize(), since no factory is set
    // and the manager chooses the back-end itself.
    eng::PlatformSingletons::register_singleton(eng::GameCenter::SINGLETON_NAME, &fake);
    manager = tree.add_singleton(std::make_unique<SocialPlatformManager>());
    eng::start(manager->initialize());
    tree.step_frames(3);
    EXPECT_TRUE(dynamic_cast<SocialPlatformGameCenter*>(manager->get_backend()));
    EXPECT_TRUE(manager->is_authenticated());
    EXPECT_EQ(manager->get_leaderboards_text(), "gamecenter_leaderboards");
    EXPECT_NE(manager->get_achievements_icon(), nullptr);
    // The registry holds a pointer to this fixture's fake, so the entry has to go before the fake
    // is destroyed. The checks above are EXPECTs, so a failed one doesn't skip this line.
    eng::PlatformSingletons::unregister_singleton(eng::GameCenter::SINGLETON_NAME);
}

}  // namespace
