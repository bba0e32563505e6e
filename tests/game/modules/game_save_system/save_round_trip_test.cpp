#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/scene_tree.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

// The whole chain as the game installs it, on real files: a manager writes, a later run reads back.
class SaveRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { FileManager::reset(); }
    void TearDown() override { FileManager::reset(); }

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
        eng::start(manager->save(), manager);
        tree.step_frames(2);
    }
    std::ifstream in(user_dir.path() / "slot_1", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "{\"META.COINS.AMOUNT\":\"5\",\"META.SLOT_NAME\":\"x\"}\n");

    FileManager::reset();
    eng::SceneTree tree;
    SaveManager* manager = tree.add_singleton(std::make_unique<SaveManager>());
    std::string coins;
    manager->use_save_by_name("slot_1", [&](GameSave* save) { coins = save->get_data("META.COINS.AMOUNT"); });
    tree.step_frames(2);
    EXPECT_EQ(coins, "5");
}

}  // namespace
