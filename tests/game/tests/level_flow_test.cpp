#include "game/tests/level_flow.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/time.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/level/level_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

// What `kv7 --headless --scene res://tests/level_flow --frames 1800` does: the first level plays, its tally
// goes on by itself to the second, and back.
TEST(LevelFlowScene, PlaysBothLevelsInTurnByItselfWithoutAnError) {
    FileManager::reset();
    LogCapture log;
    TempUserDir user_dir;
    // The save before each change shows its warning for a second of real time, which passes frame by frame.
    std::uint64_t now_usec = 0;
    eng::Time::set_ticks_source([&now_usec] { return now_usec; });
    {
        eng::SceneTree tree;
        ASSERT_TRUE(kv7::install_startup_scene(tree, {.scene = std::string(LevelFlowScene::SCENE_PATH)}));
        // Each change of level waits for the loader thread, so how many frames the turns take depends on
        // how fast that thread runs beside the frames: step until both levels have played, within a bound
        // far above the 1,800 frames they take on an idle machine.
        const auto both_played = [&log] {
            return log.count("-- playing level FlowLevel1") >= 2 &&
                   log.count("-- playing level FlowLevel2") >= 1;
        };
        for (int i = 0; i < 100000 && !both_played(); ++i) {
            now_usec += 16667;
            tree.step(1.0 / 60.0);
        }
        EXPECT_GE(log.count("-- playing level FlowLevel1"), 2);
        EXPECT_GE(log.count("-- playing level FlowLevel2"), 1);
        EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    }
    eng::Time::set_ticks_source(nullptr);
    eng::OS::set_auto_accept_quit(true);
    FileManager::reset();
}

}  // namespace
