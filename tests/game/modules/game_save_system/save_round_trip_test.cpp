#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

TEST_F(SaveRoundTrip, ADamagedFileOnDiskIsReportedAndLeftAsItIs) {
    const std::string damaged = "{\"META.COINS.AMOUNT\":\"5\",";
    std::ofstream(user_dir.path() / "slot_1", std::ios::binary) << damaged;
    eng::SceneTree tree;
    SaveManager* manager = tree.add_singleton(std::make_unique<SaveManager>());
    manager->use_save_by_name("slot_1", [](GameSave*) {});
    tree.step_frames(2);
    std::vector<PromptWindow*> prompts = tree.get_root()->find_children_of_type<PromptWindow>(false);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->get_title(), "Load Failed: slot_1");

    eng::start(manager->save());
    tree.step_frames(2);
    EXPECT_EQ(user_dir.bytes_of("slot_1"), damaged);
}

}  // namespace
