#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/io/json.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

// The whole chain as the game installs it, on real files: a manager writes, a later run reads back.
class SaveRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { FileManager::reset(); }
    void TearDown() override {
        eng::OS::set_auto_accept_quit(true);  // the manager turned it off for the whole run
        FileManager::reset();
    }

    LogCapture log;
    TempUserDir user_dir;
};

TEST_F(SaveRoundTrip, ASavedSlotHoldsSortedCompactJsonAndALineFeedAndReadsBack) {
    {
        eng::SceneTree tree;
        SaveManager* manager = tree.add_singleton(std::make_unique<SaveManager>());
        manager->use_save_by_name("slot_1", [](GameSave* save) {
            save->set_data("META.SLOT_NAME", "x");
            save->set_data("META.COINS.AMOUNT", "5");
        });
        tree.step_frames(2);
        eng::start(manager->save());
        tree.step_frames(2);
    }
    EXPECT_EQ(user_dir.bytes_of("slot_1"), "{\"META.COINS.AMOUNT\":\"5\",\"META.SLOT_NAME\":\"x\"}\n");

    FileManager::reset();
    eng::SceneTree tree;
    SaveManager* manager = tree.add_singleton(std::make_unique<SaveManager>());
    std::string coins;
    manager->use_save_by_name("slot_1", [&](GameSave* save) { coins = save->get_data("META.COINS.AMOUNT"); });
    tree.step_frames(2);
    EXPECT_EQ(coins, "5");
}

// Starts a save manager in `tree` and steps until `use_settings` calls back; answers the frames it took.
int frames_until_settings(eng::SceneTree& tree, GameSave*& settings) {
    SaveManager* manager = tree.add_singleton(std::make_unique<SaveManager>());
    settings = nullptr;
    manager->use_settings([&settings](GameSave* save) { settings = save; });
    int frames = 0;
    for (; !settings && frames < 10; ++frames) tree.step_frames(1);
    return frames;
}

TEST_F(SaveRoundTrip, ADamagedSettingsFileIsKeptAsideWholeAndTheGameGoesOnWithDefaults) {
    int frames_without_a_file = 0;
    {
        eng::SceneTree tree;
        GameSave* settings = nullptr;
        frames_without_a_file = frames_until_settings(tree, settings);
        ASSERT_NE(settings, nullptr);
    }
    // Cut in the middle of a two-byte character, as a write cut short leaves it; and a copy kept in the
    // same second before, which must stay as it is.
    const std::string damaged = "{\"AUDIO_MANAGER.VOLUME_SFX\":\"0.8\",\"META.SLOT_NAME\":\"Jo\xC3";
    const std::string earlier = "{\"an earlier\":";
    std::ofstream(user_dir.path() / "game_settings", std::ios::binary) << damaged;
    std::ofstream(user_dir.path() / "game_settings.damaged.20240501T120000Z", std::ios::binary) << earlier;
    eng::Time::set_unix_time_source([] { return 1714564800.0; });  // 2024-05-01 12:00:00 UTC
    FileManager::reset();

    eng::SceneTree tree;
    GameSave* settings = nullptr;
    EXPECT_EQ(frames_until_settings(tree, settings), frames_without_a_file);
    eng::Time::set_unix_time_source(nullptr);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->is_empty());
    std::vector<PromptWindow*> prompts = tree.get_root()->find_children_of_type<PromptWindow>(false);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->get_title(), "Load Failed: game_settings");
    EXPECT_EQ(user_dir.bytes_of("game_settings.damaged.20240501T120000Z"), earlier);
    EXPECT_EQ(user_dir.bytes_of("game_settings.damaged.20240501T120000Z-2"), damaged);

    eng::start(SaveManager::instance.get()->save());
    tree.step_frames(2);
    EXPECT_EQ(user_dir.bytes_of("game_settings"), "{}\n");
    EXPECT_EQ(eng::JSON::parse_string(user_dir.bytes_of("game_settings")).get_type(),
              eng::Variant::Type::Dictionary);
}

}  // namespace
