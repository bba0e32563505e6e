/*
 * Loads the dev manager scene into a tree with the save manager, the menu and the dev manager
 * running on an in-memory file system. The tests then read what the tools show: the debug boxes by
 * their path, and the state line that the scene writes into its panel. Shortcuts are driven by key
 * events passed to the input system.
 */
#include "game/tests/dev_manager_scene.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/label.h"
#include "game/modules/dev_manager/src/debug_callback_box.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"

namespace {

struct DevManagerSceneTest : testing::Test {
    void SetUp() override {
        // Comes first, so that file access through FileManager during the set-up already goes to
        // memory.
        FileManager::set_main_system(files);
        tree.add_singleton(std::make_unique<SaveManager>());
        Menu::add_to(tree);
        dev = tree.add_singleton(std::make_unique<DevManager>());
        eng::start(dev->await_initialize());
        tree.change_scene(eng::load<eng::PackedScene>(DevManagerScene::SCENE_PATH)->instantiate());
        // Gives the initialisation started above and the new scene a few frames to settle before a
        // test looks at them.
        tree.step_frames(4);
    }
    // Undoes settings that are not tied to this tree and would carry over into later tests.
    void TearDown() override {
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
    }
    std::string state() const {
        return tree.get_current_scene()->get_node<eng::Label>("Hud/Panel/State")->get_text();
    }

    // Declared before the tree, so it is built earlier and destroyed later, and also hears
    // messages from the tree's construction and destruction.
    LogCapture log;
    eng::SceneTree tree;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    DevManager* dev = nullptr;
};

TEST_F(DevManagerSceneTest, TurnsTheToolsOnAndShowsTheDemoBoxesBesideThePauseMenu) {
    EXPECT_TRUE(dev->tools_enabled());
    EXPECT_TRUE(dev->get_overlay()->is_visible());
    EXPECT_TRUE(dev->is_boxes_enabled());
    EXPECT_TRUE(Menu::instance.get()->is_visible());
    ASSERT_NE(dev->get_dev_page(), nullptr);
    DebugCallbackBox* frames = dev->get_debug_box("Demo/Frames");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->get_sub_boxes().size(), 2u);
    // The box has to show the frame count after this step, so a text set once at the start would
    // not pass.
    tree.step_frames(1);
    EXPECT_EQ(dev->get_debug_box("Demo/Frames/Process")->get_text(),
              "frame " + std::to_string(tree.get_process_frames()));
    EXPECT_EQ(dev->get_debug_box("Demo/Mouse")->get_text(), "mouse 0, 0");
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(DevManagerSceneTest, TheStateLineFollowsImmunityAndTheShortcuts) {
    EXPECT_NE(state().find("Player immune (hold I with Shortcuts on): no"), std::string::npos) << state();
    // Has to be on before the keys arrive, as the label says for I.
    dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, true);
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::I, true));
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::F, true));
    tree.step_frames(1);
    // Released so that the keys do not stay down in the input system. No frame follows, so the
    // state line still shows the frame in which both were held.
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::I, false));
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::F, false));
    EXPECT_NE(state().find("Player immune (hold I with Shortcuts on): yes"), std::string::npos) << state();
    EXPECT_NE(state().find("Finish level (F) pressed: 1"), std::string::npos) << state();
    EXPECT_NE(state().find("Test profile: none"), std::string::npos) << state();
}

}  // namespace
