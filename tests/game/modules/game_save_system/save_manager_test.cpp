/*
 * Runs the save manager in a real scene tree over storage held in memory and a clock that the test
 * moves by hand. Documents are requested by name and arrive through callbacks after a few frames;
 * tests then dirty them and trigger a save directly, by losing focus or by closing the window. The
 * later tests feed file conflicts through the file manager, where the manager either picks a copy
 * itself or asks with a prompt. Clock, storage and the quit setting outlive a single tree, so
 * TearDown restores them.
 */
#include "game/modules/game_save_system/save_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/control.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/prompt_conflict_resolver.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"

namespace {

// Builds one side of a conflict; time is in Unix seconds. The result is shared, so a test can
// check that the very same copy comes back.
FileInfoRef copy_of(const std::string& file, const std::string& device, std::int64_t time) {
    auto info = std::make_shared<FileInfo>();
    info->file_name = file;
    info->device_name = device;
    info->modification_unix_time = time;
    return info;
}

class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileManager::set_main_system(files);
        eng::Time::set_ticks_source([this]() { return now_usec; });
    }
    void TearDown() override {
        // The clock source captures the fixture, so it must go before the fixture is destroyed.
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);  // the manager turned it off for the whole run
        FileManager::reset();
    }

    SaveManager* start_manager() {
        manager = tree.add_singleton(std::make_unique<SaveManager>());
        return manager;
    }
    // Opens each named document through the manager and waits until all are loaded.
    std::vector<GameSave*> open(const std::vector<std::string>& names) {
        // Sized in advance so that each callback can fill its own index, in whatever order the
        // loads finish. The callbacks refer to this local vector, so they must have run by the
        // time the frames below are done; an unanswered slot stays null.
        std::vector<GameSave*> saves(names.size(), nullptr);
        for (std::size_t i = 0; i < names.size(); ++i)
            manager->use_save_by_name(names[i], [&saves, i](GameSave* s) { saves[i] = s; });
        tree.step_frames(3);
        return saves;
    }
    std::vector<PromptWindow*> prompts() {
        return tree.get_root()->find_children_of_type<PromptWindow>(false);
    }

    eng::SceneTree tree;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    SaveManager* manager = nullptr;
    // Stands still unless a test advances it, so stepping frames alone never ends the warning's
    // second.
    std::uint64_t now_usec = 0;  // the real-time clock the save warning is timed on
    LogCapture log;
};

TEST_F(SaveManagerTest, CallersOfOneDocumentShareItAndEarlyCallersWaitForTheStart) {
    auto early = std::make_unique<SaveManager>();
    // The plain pointer stays valid after the move below, since only ownership passes to the tree
    // and the object stays where it is.
    SaveManager* unstarted = early.get();
    std::vector<GameSave*> seen;
    // Asked before the manager is in the tree, so this callback has to be held until it starts.
    unstarted->use_settings([&](GameSave* s) { seen.push_back(s); });
    manager = tree.add_singleton(std::move(early));
    unstarted->use_settings([&](GameSave* s) { seen.push_back(s); });
    tree.step_frames(3);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->get_file_name(), "game_settings");
    EXPECT_EQ(manager->get_available_saves().size(), 1u);
}

TEST_F(SaveManagerTest, AnEmptyNameOpensNothing) {
    start_manager();
    // A non-null marker that is never dereferenced: finding nullptr afterwards proves that the
    // coroutine really delivered a result.
    GameSave* got = reinterpret_cast<GameSave*>(1);
    // co_await needs a coroutine to stand in, so this node hosts one and hands the result out
    // through a pointer.
    struct Asker : eng::Clones<Asker, eng::Node> {
        GameSave** out = nullptr;
        eng::Coro<> ask(SaveManager* m) { *out = co_await m->get_save_by_name(""); }
    };
    auto* asker = tree.get_root()->add_new<Asker>();
    asker->out = &got;
    eng::start(asker->ask(manager));
    // No frame has been stepped, so the empty name must be answered inside the call.
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(manager->get_available_saves().empty());
}

TEST_F(SaveManagerTest, SaveWritesDirtyDocumentsInFirstUseOrderOneAtATime) {
    start_manager();
    // This order is neither alphabetical nor its reverse, so a sorted write order would show up.
    std::vector<GameSave*> saves = open({"slot_2", "game_settings", "slot_1"});
    for (GameSave* s : saves) s->set_data("K", s->get_file_name());
    // Switched on after the documents are open, so their loads were still answered at once and the
    // delay affects just the writes.
    files->answer_later = true;
    std::vector<std::size_t> writes_seen_per_frame;
    eng::start(manager->save());
    for (int i = 0; i < 5; ++i) {
        // Sampled before the step, so the first 1 is the write begun inside save() itself.
        writes_seen_per_frame.push_back(files->writes.size());
        tree.step_frames(1);
    }
    EXPECT_EQ(files->writes, (std::vector<std::string>{"slot_2", "game_settings", "slot_1"}));
    // Each write begins only in the frame after the one before it was answered.
    EXPECT_EQ(writes_seen_per_frame, (std::vector<std::size_t>{1, 1, 2, 3, 3}));
    EXPECT_EQ(files->files["slot_1"], R"({"K":"slot_1"})");
}

TEST_F(SaveManagerTest, TheWarningStaysASecondEvenWhenNothingIsWritten) {
    start_manager();
    open({"slot_1"});
    bool done = false;
    struct Saver : eng::Clones<Saver, eng::Node> {
        bool* done = nullptr;
        eng::Coro<> run(SaveManager* m) {
            co_await m->save();
            *done = true;
        }
    };
    auto* saver = tree.get_root()->add_new<Saver>();
    saver->done = &done;
    eng::start(saver->run(manager));
    // Looks the node up afresh at each use, because it disappears from the manager once it has
    // finished switching off.
    auto warning = [&]() { return manager->find_child_of_type<Switch_Oning_Offing_AnimationPlayer>(); };
    ASSERT_NE(warning(), nullptr);
    EXPECT_TRUE(warning()->is_set_to_on());
    // Its badge stands whole in the top right corner of the screen.
    const eng::Rect2 badge = warning()->get_node<eng::Control>("Layer/Badge")->get_global_rect();
    EXPECT_GT(badge.size.x, 0.0f);
    EXPECT_GE(badge.position.x, 0.0f);
    EXPECT_LE(badge.position.x + badge.size.x, float(tree.get_root()->get_size().x));
    // Ten steps of 95 ms come to 950 ms, just short of a second; the 100 ms added afterwards make
    // 1050 ms and let save() finish.
    for (int i = 0; i < 10 && !done; ++i) {
        now_usec += 95'000;
        tree.step_frames(1);
    }
    EXPECT_FALSE(done);
    now_usec += 100'000;
    tree.step_frames(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(files->writes.empty());
    // save() returns when the warning starts to switch off; the node stays for its closing
    // animation and is gone within the next 30 frames.
    ASSERT_NE(warning(), nullptr);
    EXPECT_TRUE(warning()->is_set_to_off());
    tree.step_frames(30);
    EXPECT_EQ(warning(), nullptr);
}

TEST_F(SaveManagerTest, CloseSavesThenQuitsAndBackDoesNothing) {
    start_manager();
    std::vector<GameSave*> saves = open({"slot_1"});
    saves[0]->set_data("META.COINS.AMOUNT", "5");

    // The document is dirty at this point, so a back request that saved would show up in the
    // writes.
    tree.propagate_notification(eng::Node::NOTIFICATION_WM_GO_BACK_REQUEST);
    tree.step_frames(3);
    EXPECT_TRUE(files->writes.empty());
    EXPECT_FALSE(tree.is_quitting());

    tree.propagate_notification(eng::Node::NOTIFICATION_WM_CLOSE_REQUEST);
    tree.step_frames(3);
    EXPECT_EQ(files->files["slot_1"], R"({"META.COINS.AMOUNT":"5"})");
    EXPECT_FALSE(tree.is_quitting());  // the save warning is still up
    // A full second on the test clock ends the warning, and quitting follows in the next frame.
    now_usec += 1'000'000;
    tree.step_frames(1);
    EXPECT_TRUE(tree.is_quitting());
    EXPECT_EQ(log.last(), "[GAME SAVE MANAGER] Will quit!");
}

TEST_F(SaveManagerTest, FocusLossSaves) {
    start_manager();
    open({"slot_1"})[0]->set_data("A", "1");
    // The clock is not moved here, so the write has to happen without waiting for the warning to
    // end.
    tree.propagate_notification(eng::Node::NOTIFICATION_APPLICATION_FOCUS_OUT);
    tree.step_frames(1);
    EXPECT_EQ(files->files["slot_1"], R"({"A":"1"})");
}

TEST_F(SaveManagerTest, SettingsConflictsKeepTheNewestCopyWithoutAsking) {
    start_manager();
    FileInfoRef kept;
    // Both copies carry time 5, so this also fixes the tie: the later one in the list, "b", wins.
    // The choice is made inside the call, with no frame stepped.
    FileManager::resolve_file_conflicts({copy_of("game_settings", "a", 5), copy_of("game_settings", "b", 5)},
                                        [&](const FileInfoRef& info) { kept = info; });
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->device_name, "b");
    EXPECT_TRUE(prompts().empty());
}

TEST_F(SaveManagerTest, ASlotConflictAsksThePlayerShowingDeviceAndUtcTimes) {
    start_manager();
    std::vector<GameSave*> saves = open({"slot_1", "slot_2", "game_settings"});
    int settings_loads = 0, slot_2_loads = 0;
    // Connected after the first loads are over, so the counters see reloads alone.
    saves[2]->loading_started.connect(saves[2], [&]() { ++settings_loads; });
    saves[1]->loading_started.connect(saves[1], [&]() { ++slot_2_loads; });

    // The two times are 86400 seconds apart, which is why the labels below differ by exactly one
    // day.
    std::vector<FileInfoRef> copies = {copy_of("slot_1", "Pixel 7", 1798678923),
                                       copy_of("slot_1", "iPad", 1798592523)};
    FileInfoRef kept;
    int answers = 0;
    auto keep = [&](const FileInfoRef& info) {
        kept = info;
        ++answers;
    };
    FileManager::resolve_file_conflicts(copies, keep);
    // Reporting the same conflict again while its prompt is open adds no second prompt, and keep
    // is still called once.
    FileManager::resolve_file_conflicts(copies, keep);
    ASSERT_EQ(prompts().size(), 1u);
    PromptWindow* prompt = prompts()[0];
    EXPECT_EQ(prompt->get_title(), "File Conflict!");
    EXPECT_EQ(prompt->get_text(),
              "File 'slot_1' has conflicted, choose which file to keep from the following options");
    // Without a close button the player cannot leave the conflict unanswered.
    EXPECT_FALSE(prompt->has_close_button());
    ASSERT_EQ(prompt->get_entries().size(), 2u);
    EXPECT_EQ(prompt->get_entries()[0].text, "Pixel 7\n2026-12-31\n01:02:03");
    EXPECT_EQ(prompt->get_entries()[1].text, "iPad\n2026-12-30\n01:02:03");

    // Picks the older copy, to show that the player's choice counts and not the time.
    prompt->press_entry(1);
    // Long enough for the prompt's closing turn.
    tree.step_frames(30);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(kept, copies[1]);
    // The answer also reloads slot_2, which had no conflict, while the settings document is left
    // alone.
    EXPECT_EQ(slot_2_loads, 1);
    EXPECT_EQ(settings_loads, 0);
    EXPECT_TRUE(prompts().empty());
}

}  // namespace
