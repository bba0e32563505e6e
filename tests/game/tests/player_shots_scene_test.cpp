/*
 * Starts the player shots scene through the game's startup path and collects the names of the
 * elements that appear in the level over 900 played frames. The expected shots are looked up in
 * that set afterwards, so their order and number do not matter.
 */
#include "game/tests/player_shots_scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/time.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/player/player.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

// What `kv7 --headless --frames 900 --scene res://tests/player_shots` does: every weapon holds and taps
// in turn, and each one's shots show up, without an error.
TEST(PlayerShotsScene, EveryWeaponHoldsAndTapsInTurnWithoutAnError) {
    FileManager::reset();
    LogCapture log;
    TempUserDir user_dir;
    std::uint64_t now_usec = 0;
    eng::Time::set_ticks_source([&now_usec] { return now_usec; });
    {
        // The inner scope destroys the tree while the simulated clock and the temporary user
        // directory still exist.
        eng::SceneTree tree;
        ASSERT_TRUE(kv7::install_startup_scene(tree, {.scene = std::string(PlayerShotsScene::SCENE_PATH)}));
        std::set<std::string> seen;
        // The level loads on the loader thread, so its 900 frames count from its first elements.
        int played = 0;
        // Frames spent loading do not add to played; the upper bound ends the loop if the level
        // never appears.
        for (int i = 0; i < 100000 && played < 900; ++i) {
            now_usec += 16667;
            tree.step(1.0 / 60.0);
            const LevelManager* manager = LevelManager::instance.get();
            // Looked up afresh every frame, since the manager, the level or its elements may not
            // exist yet.
            eng::Node* level = manager ? manager->current_level.get() : nullptr;
            eng::Node* elements = level ? level->find_child("elements", false) : nullptr;
            if (!elements) continue;
            ++played;
            // Names are cut at the first digit or @, so ProjTapRed12 counts as ProjTapRed; a name
            // with neither is kept whole. Sampling follows the step, so a shot has to be in the
            // tree at the end of at least one frame.
            for (const eng::Node* child : elements->get_children())
                if (child->is_inside_tree())
                    seen.insert(child->get_name().substr(0, child->get_name().find_first_of("0123456789@")));
        }
        for (const char* shot :
             {"ProjHoldBlue", "ProjHoldYellow", "ProjHoldGreen", "ProjHoldRed", "ProjTapBlue", "ProjTapGreen",
              "ProjTapRed", "ProjTapYellow", "ProjExtraBall", "ProjMagicMissile"})
            EXPECT_TRUE(seen.count(shot)) << shot;
        EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    }
    eng::Time::set_ticks_source(nullptr);
    eng::OS::set_auto_accept_quit(true);
    FileManager::reset();
}

}  // namespace
