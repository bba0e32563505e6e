/*
 * Starts five level descriptions one after another, each in a fresh scene tree, and plays the
 * level for 600 frames, failing if it never comes or if problems were logged. The clock is a local
 * counter moved by hand together with the steps, so a pass does not wait on real time. The tree is
 * gone before the log is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/time.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/levels/level_infos.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

constexpr int FRAMES_OF_PLAY = 600;
// At 1/60 s a frame this allows 100 simulated seconds; a level that never comes ends the wait here
// and fails the null check.
constexpr int MAX_FRAMES_TO_START = 6000;

// What `kv7 --headless --level PATH` does: the description's level comes behind its transition and plays
// without a warning or an error.
TEST(LevelRuns, EveryDescriptionStartsItsLevelAndPlaysHeadless) {
    for (std::string_view path : {level_infos::LVL_INFO_1, level_infos::LVL_INFO_2, level_infos::LVL_INFO_3,
                                  level_infos::LVL_INFO_4, level_infos::LVL_INFO_ARCADE}) {
        SCOPED_TRACE(path);
        FileManager::reset();
        LogCapture log;
        TempUserDir user_dir;
        std::uint64_t now_usec = 0;
        eng::Time::set_ticks_source([&now_usec] { return now_usec; });
        {
            // The inner block destroys the tree while the clock still works, and lets warnings
            // from its teardown reach the log before the check.
            eng::SceneTree tree;
            ASSERT_TRUE(kv7::install_startup_scene(tree, {.level = std::string(path)}));
            LevelManager* manager = LevelManager::instance.get();
            for (int i = 0; i < MAX_FRAMES_TO_START && !manager->current_level.get(); ++i) {
                now_usec += 16667;
                tree.step(1.0 / 60.0);
            }
            ASSERT_NE(manager->current_level.get(), nullptr);
            EXPECT_EQ(manager->current_level_info->get_path(), path);
            for (int i = 0; i < FRAMES_OF_PLAY; ++i) {
                now_usec += 16667;
                tree.step(1.0 / 60.0);
            }
            EXPECT_TRUE(manager->current_level.get()->is_level_ready());
        }
        // The tick source refers to this pass's now_usec, so it is removed before that variable
        // goes out of scope.
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);
        FileManager::reset();
        EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    }
}

}  // namespace
