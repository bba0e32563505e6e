/*
 * Checks the developer manager on a bare scene tree: static reads with and without an instance,
 * settings held in memory, key shortcuts and debug texts registered under a path. The fixture adds
 * a manager below the root, and the static functions reach it through `instance`. Registrations
 * and key presses take effect by frame, so the tests step the tree between an action and the reads
 * that depend on it.
 */
#include "game/modules/dev_manager/dev_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

using Paths = std::vector<std::string>;

// `tree` has to stay declared before `dev`, whose initialiser adds the manager to the tree's root.
struct DevManagerTest : testing::Test {
    eng::SceneTree tree;
    DevManager* dev = tree.get_root()->add_new<DevManager>();

    static eng::Callable<std::string()> text(std::string value) {
        return eng::Callable<std::string()>([value] { return value; });
    }
};

// Uses no fixture, so no manager exists: the first read returns the default handed in, the second
// falls back to false.
TEST(DevManagerAbsent, StaticReadsAnswerTheirDefaults) {
    EXPECT_EQ(DevManager::instance.get(), nullptr);
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_LOG_SAVE, true));
    EXPECT_FALSE(DevManager::get_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED));
    EXPECT_FALSE(DevManager::get_shortcut_just_pressed(DevManager::ShortcutCommand::FinishLevel));
}

TEST_F(DevManagerTest, HoldsSettingsInMemoryAndAnswersDefaultsForTheRest) {
    EXPECT_EQ(DevManager::instance.get(), dev);
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_LOG_SAVE, true));
    dev->set_setting(DevManager::SETTING_LOG_SAVE, false);
    EXPECT_FALSE(DevManager::get_setting(DevManager::SETTING_LOG_SAVE, true));
    dev->set_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED, true);
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED));
}

TEST_F(DevManagerTest, ShortcutsAreJustPressedOnlyWhileTheyAreOn) {
    struct Case {
        eng::Key key;
        DevManager::ShortcutCommand command;
    };
    // The key goes down while the shortcuts are off, and turning them on in the same frame makes
    // that press count. The switch is therefore read when the question is asked, not when the key
    // event arrives.
    for (Case c : {Case{eng::Key::F, DevManager::ShortcutCommand::FinishLevel},
                   Case{eng::Key::C, DevManager::ShortcutCommand::SkipCutscene}}) {
        dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, false);
        eng::Input::parse_input_event(eng::InputEventKey(c.key, true));
        EXPECT_FALSE(DevManager::get_shortcut_just_pressed(c.command));
        dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, true);
        EXPECT_TRUE(DevManager::get_shortcut_just_pressed(c.command));
        // The key is still held after this step, but its press belongs to the frame before.
        tree.step(1.0 / 60.0);
        EXPECT_FALSE(DevManager::get_shortcut_just_pressed(c.command));
        eng::Input::parse_input_event(eng::InputEventKey(c.key, false));
    }
}

TEST_F(DevManagerTest, DebugTextsAppearAfterAFrameAndTheLastRegistrationWins) {
    dev->add_debug_callback(text("one"), "CMD/Level7/Current");
    EXPECT_EQ(dev->get_debug_text("CMD/Level7/Current"), "");
    tree.step(1.0 / 60.0);
    EXPECT_EQ(dev->get_debug_text("CMD/Level7/Current"), "one");
    // A used path takes the new text instead of getting a second entry, so the path list below
    // holds Current once.
    dev->add_debug_callback(text("two"), "CMD/Level7/Current");
    dev->add_debug_callback(text("next"), "CMD/Level7/Next");
    tree.step(1.0 / 60.0);
    EXPECT_EQ(dev->get_debug_text("CMD/Level7/Current"), "two");
    EXPECT_EQ(dev->get_debug_paths(), (Paths{"CMD/Level7/Current", "CMD/Level7/Next"}));
    dev->remove_debug_callback("CMD/Level7/Current");
    EXPECT_EQ(dev->get_debug_paths(), (Paths{"CMD/Level7/Next"}));
}

TEST_F(DevManagerTest, ARemovalBeforeTheFrameCancelsTheRegistration) {
    dev->add_debug_callback(text("stale"), "PlayerState");
    dev->remove_debug_callback("PlayerState");
    tree.step_frames(2);
    EXPECT_TRUE(dev->get_debug_paths().empty());

    dev->add_debug_callback(text("old"), "PlayerState");
    dev->remove_debug_callback("PlayerState");
    // The removal reaches back only to what was registered before it: "old" is dropped and "new"
    // stays, though all three calls fall between the same two frames.
    dev->add_debug_callback(text("new"), "PlayerState");
    tree.step_frames(2);
    EXPECT_EQ(dev->get_debug_text("PlayerState"), "new");
}

}  // namespace
