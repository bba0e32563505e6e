/*
 * Presses the buttons of the platform services scene by their text, first with one fake service
 * chosen and then with the other, and checks the outcome in the log. Saves go to an in-memory file
 * system that SetUp installs. The same tree serves both rounds, so state left by the first is
 * still there in the second.
 */
#include "game/tests/platform_services_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/os.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "game/elements/ui/menus/achievements_button.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"

namespace {

class PlatformServicesSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the save manager and the scene exist, so both start with the in-memory
        // files in place.
        FileManager::set_main_system(files);
        tree.add_singleton(std::make_unique<SaveManager>());
        tree.change_scene(eng::load<eng::PackedScene>(PlatformServicesScene::SCENE_PATH)->instantiate());
        tree.step_frames(3);
    }
    void TearDown() override {
        // These settings outlive the fixture, so they are put back for whichever test runs next.
        eng::OS::set_auto_accept_quit(true);
        FileManager::reset();
    }
    void press(const std::string& text) {
        // The first button with this text wins, and its signal is emitted directly, without any
        // pointer input. A text that matches nothing records a failure but lets the test go on.
        for (eng::Button* button : tree.get_current_scene()->find_children_of_type<eng::Button>(true))
            if (button->get_text() == text) {
                button->pressed.emit();
                tree.step_frames(3);
                return;
            }
        ADD_FAILURE() << "no button " << text;
    }

    LogCapture log;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    eng::SceneTree tree;
};

TEST_F(PlatformServicesSceneTest, EveryButtonWorksOnBothFakesWithoutAnErrorLine) {
    struct Case {
        const char* service;
        // The refusal text differs between the services, so each case carries the one it expects.
        const char* refused;
    };
    for (const Case& c :
         {Case{"Play Games", "Game was not saved"}, Case{"Game Center", "The scene failed this write"}}) {
        SCOPED_TRACE(c.service);
        press(c.service);
        press("Sign in");
        auto* achievements = tree.get_current_scene()->find_child_of_type<AchievementsButton>();
        ASSERT_TRUE(achievements);
        EXPECT_TRUE(achievements->is_visible());
        press("Unlock ACH_START");
        press("Post 1 234 to HS_LVL_1");
        press("Write slot_1");
        press("Read slot_1");
        EXPECT_EQ(log.count(R"([scene] Read slot_1: {"WRITE":"1"})"), 1);
        press("Make a conflict");
        auto prompts = tree.get_root()->find_children_of_type<PromptWindow>(false);
        // Fatal on a mismatch, because the next line indexes the first prompt.
        ASSERT_EQ(prompts.size(), 1u);
        prompts[0]->press_entry(0);
        tree.step_frames(3);
        press("Fail the next write");
        press("Write slot_1");
        EXPECT_EQ(log.count(std::string("[scene] The write failed: ") + c.refused), 1);
        press("Review: info ready");
        press("Review: info fails");
        // Both review buttons reach this line, so the flow completes even when fetching the info
        // fails.
        EXPECT_EQ(log.count("[IN APP REVIEW] Flow complete!"), 2);
        // Only the lines are cleared, so the counts of exactly one hold again in the next round.
        // The problems pile up over both rounds for the final comparison.
        log.lines.clear();
    }
    // The refused Game Center write is the only error line.
    EXPECT_EQ(log.problems,
              (std::vector<std::string>{"[GameCenter][save_game_data] Error: The scene failed this write"}));
}

}  // namespace
