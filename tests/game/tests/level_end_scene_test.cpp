#include "game/tests/level_end_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/time.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

// What `kv7 --headless --scene res://tests/level_end` does when frames take their real time: the level
// clears, the scene reveals the menu, plays the credits, retries, dies, reveals the game-over menu and
// retries again.
TEST(LevelEndScene, PressesThroughTheClearTheCreditsAndTheGameOverWithoutAnError) {
    FileManager::reset();
    LogCapture log;
    TempUserDir user_dir;
    std::uint64_t now_usec = 0;
    eng::Time::set_ticks_source([&now_usec] { return now_usec; });
    {
        eng::SceneTree tree;
        ASSERT_TRUE(kv7::install_startup_scene(tree, {.scene = std::string(LevelEndScene::SCENE_PATH)}));
        // The first play, the retry after the clear and the retry after the death. Each play's level loads
        // on the loader thread, which a busy machine holds up by any number of frames: the scene is stepped
        // for its 40 seconds, and on until its third play if that has not begun by then.
        const auto plays = [&log] { return log.count("-- playing level EndLevel"); };
        for (int i = 0; i < 2400 || (plays() < 3 && i < 100000); ++i) {
            now_usec += 16667;
            tree.step(1.0 / 60.0);
        }
        EXPECT_EQ(plays(), 3);
        const auto scrolled = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
            return line.starts_with("[CREDITS] position ");
        });
        EXPECT_GT(scrolled, 60);
        EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    }
    eng::Time::set_ticks_source(nullptr);
    eng::OS::set_auto_accept_quit(true);
    FileManager::reset();
}

}  // namespace
