/*
 * Checks the developer manager in two settings: alone, where toggles live in memory only, and over
 * a stored settings document loaded through the save manager. The first half covers shortcuts,
 * immunity and the tree of debug boxes, which are created from slash-separated paths on the frame
 * after a registration. The second half starts the manager over different stored texts and
 * compares three things that can differ: the document, the values in memory and the Dev page in
 * the pause menu. There the file system has to be set before the managers are added, and
 * initialisation needs a few frames to finish.
 */
#include "game/modules/dev_manager/src/dev_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/check_box.h"
#include "engine/ui/container.h"
#include "engine/ui/label.h"
#include "game/modules/dev_manager/src/debug_callback_box.h"
#include "game/modules/dev_manager/src/test_info.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/file_system/file_system_local.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/menu_system/menu_aggregator.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/dev_manager_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

using Paths = std::vector<std::string>;

// A stand-in for the developer level list, so that the tests see lists come and go.
constexpr const char* LEVEL_LIST_STAND_IN = "res://tests/dev_manager/level_list_stand_in";
// Registered while static objects are built, before any test runs. The function makes a new list
// on each call, so a test can tell a fresh list from the one before.
const eng::SceneRegistration level_list_stand_in{LEVEL_LIST_STAND_IN, [] {
                                                     auto list = std::make_unique<eng::Control>();
                                                     list->set_name("LevelList");
                                                     return list;
                                                 }};

// The value is captured by copy, so the callback does not depend on the string passed in or on any
// node.
eng::Callable<std::string()> text(std::string value) {
    return eng::Callable<std::string()>([value] { return value; });
}

// A node that answers a debug text until it is freed.
struct TextSource : eng::Clones<TextSource, eng::Node> {
    std::string answer() const { return "alive"; }
};

void press_key(eng::Key key, bool down) {
    eng::Input::parse_input_event(eng::InputEventKey(key, down));
}

// ---------------------------------------------------------------------------------------------------------
// Without a settings document: memory, shortcuts and debug boxes

struct DevManagerTest : testing::Test {
    eng::SceneTree tree;
    // Stands before `dev`, so it already records when the manager is created.
    LogCapture log;
    DevManager* dev = tree.get_root()->add_new<DevManager>();
};

TEST(DevManagerAbsent, StaticReadsAnswerTheirDefaults) {
    EXPECT_EQ(DevManager::instance.get(), nullptr);
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_LOG_SAVE, true));
    EXPECT_FALSE(DevManager::get_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED));
    EXPECT_FALSE(DevManager::get_shortcut_just_pressed(DevManager::ShortcutCommand::FinishLevel));
    // Immunity and the test profile also have answers without a manager: not immune, and no
    // profile.
    EXPECT_FALSE(DevManager::is_player_imune());
    EXPECT_EQ(DevManager::test_info(), nullptr);
}

TEST_F(DevManagerTest, HoldsSettingsInMemoryAndAnswersDefaultsForTheRest) {
    EXPECT_EQ(DevManager::instance.get(), dev);
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_LOG_SAVE, true));
    dev->set_setting(DevManager::SETTING_LOG_SAVE, false);
    EXPECT_FALSE(DevManager::get_setting(DevManager::SETTING_LOG_SAVE, true));
    dev->set_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED, true);
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED));
    // Toggles work from memory, but the master switch stays off while there is no settings
    // document.
    EXPECT_FALSE(dev->tools_enabled()) << "no settings document yet";
}

TEST_F(DevManagerTest, ShortcutsAreJustPressedOnlyWhileTheyAreOn) {
    struct Case {
        eng::Key key;
        DevManager::ShortcutCommand command;
    };
    for (Case c : {Case{eng::Key::F, DevManager::ShortcutCommand::FinishLevel},
                   Case{eng::Key::C, DevManager::ShortcutCommand::SkipCutscene}}) {
        dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, false);
        press_key(c.key, true);
        EXPECT_FALSE(DevManager::get_shortcut_just_pressed(c.command));
        dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, true);
        // No new key event came since the check above; turning the shortcuts on is enough for the
        // press of this frame to count.
        EXPECT_TRUE(DevManager::get_shortcut_just_pressed(c.command));
        tree.step(1.0 / 60.0);
        EXPECT_FALSE(DevManager::get_shortcut_just_pressed(c.command));
        press_key(c.key, false);
    }
}

TEST_F(DevManagerTest, HoldingIInvertsImmunityOnlyWhileTheShortcutsAreOn) {
    struct Case {
        bool imune;
        bool shortcuts;
        bool i_held;
        bool expected;
    };
    for (Case c :
         {Case{false, false, false, false}, Case{false, false, true, false}, Case{true, false, true, true},
          Case{false, true, false, false}, Case{false, true, true, true}, Case{true, true, true, false},
          Case{true, true, false, true}}) {
        dev->set_setting(DevManager::SETTING_PLAYER_IMUNE, c.imune);
        dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, c.shortcuts);
        press_key(eng::Key::I, c.i_held);
        EXPECT_EQ(DevManager::is_player_imune(), c.expected)
            << "imune " << c.imune << ", shortcuts " << c.shortcuts << ", I held " << c.i_held;
        // Released before the next case, which sets its own state of the key.
        press_key(eng::Key::I, false);
    }
}

TEST_F(DevManagerTest, ANestedPathMakesItsParentBoxesAndItsRemovalTakesTheEmptyOnesAlong) {
    dev->add_debug_callback(text("current"), "CMD/Level7/Current");
    EXPECT_EQ(dev->get_debug_box("CMD/Level7/Current"), nullptr) << "only after a frame";
    tree.step_frames(1);
    DebugCallbackBox* current = dev->get_debug_box("CMD/Level7/Current");
    DebugCallbackBox* level = dev->get_debug_box("CMD/Level7");
    DebugCallbackBox* cmd = dev->get_debug_box("CMD");
    // All three must exist, because the checks below follow the pointers.
    ASSERT_TRUE(current && level && cmd);
    // CMD and Level7 exist only to hold Current. Having no callback, they are left out of the path
    // list checked below.
    EXPECT_FALSE(cmd->has_callback());
    EXPECT_FALSE(level->has_callback());
    EXPECT_EQ(current->get_parent_box(), level);
    EXPECT_EQ(level->get_parent_box(), cmd);
    EXPECT_EQ(cmd->get_parent_box(), nullptr);
    EXPECT_EQ(cmd->get_parent(), dev->get_boxes_container());
    EXPECT_EQ(current->get_identifier(), "Current");
    EXPECT_EQ(level->get_identifier(), "Level7");
    EXPECT_EQ(dev->get_debug_paths(), (Paths{"CMD/Level7/Current"}));

    // Current was the only content of Level7, and Level7 the only content of CMD, so the removal
    // empties both and takes them along. Lookups stop finding them at once; the nodes themselves
    // are checked only after a frame.
    dev->remove_debug_callback("CMD/Level7/Current");
    for (const char* path : {"CMD/Level7/Current", "CMD/Level7", "CMD"})
        EXPECT_EQ(dev->get_debug_box(path), nullptr) << path;
    tree.step_frames(1);
    EXPECT_TRUE(dev->find_children_of_type<DebugCallbackBox>().empty());
}

TEST_F(DevManagerTest, RemovingOneOfTwoSiblingsKeepsTheParentsAndTheOther) {
    dev->add_debug_callback(text("current"), "CMD/Level7/Current");
    dev->add_debug_callback(text("next"), "CMD/Level7/Next");
    tree.step_frames(1);
    dev->remove_debug_callback("CMD/Level7/Current");
    EXPECT_EQ(dev->get_debug_box("CMD/Level7/Current"), nullptr);
    // Level7 still holds Next, so the clean-up of empty parents must stop here and leave CMD alone
    // as well.
    DebugCallbackBox* level = dev->get_debug_box("CMD/Level7");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(dev->get_debug_box("CMD"), nullptr);
    EXPECT_EQ(level->get_sub_boxes(),
              (std::vector<DebugCallbackBox*>{dev->get_debug_box("CMD/Level7/Next")}));
    EXPECT_EQ(dev->get_debug_paths(), (Paths{"CMD/Level7/Next"}));
}

TEST_F(DevManagerTest, ASecondRegistrationAtAPathGivesTheSameBoxTheNewCallback) {
    dev->add_debug_callback(text("one"), "CMD/Level7/Current");
    tree.step_frames(1);
    // Kept to show that the second registration changes this box in place, so pointers to it stay
    // good.
    DebugCallbackBox* box = dev->get_debug_box("CMD/Level7/Current");
    EXPECT_EQ(dev->get_debug_text("CMD/Level7/Current"), "one");
    dev->add_debug_callback(text("two"), "CMD/Level7/Current");
    tree.step_frames(1);
    EXPECT_EQ(dev->get_debug_box("CMD/Level7/Current"), box);
    EXPECT_EQ(dev->get_debug_text("CMD/Level7/Current"), "two");
    // CMD, Level7 and Current: the second registration added none.
    EXPECT_EQ(dev->find_children_of_type<DebugCallbackBox>().size(), 3u);
}

TEST_F(DevManagerTest, ARemovalBeforeTheFrameCancelsTheRegistration) {
    dev->add_debug_callback(text("stale"), "PlayerState");
    dev->remove_debug_callback("PlayerState");
    // Two frames, so that a registration merely postponed by the removal would still show up.
    tree.step_frames(2);
    EXPECT_TRUE(dev->get_debug_paths().empty());
    EXPECT_EQ(dev->get_debug_box("PlayerState"), nullptr);

    dev->add_debug_callback(text("old"), "PlayerState");
    dev->remove_debug_callback("PlayerState");
    dev->add_debug_callback(text("new"), "PlayerState");
    tree.step_frames(2);
    EXPECT_EQ(dev->get_debug_text("PlayerState"), "new");
}

TEST_F(DevManagerTest, ShownBoxesShowTheirTextEveryFrameAndNothingOnceTheOwnerIsGone) {
    auto* source = tree.get_root()->add_new<TextSource>();
    // Bound to the node, so the callback ends with it; the tests further up use callbacks without
    // an owner.
    dev->add_debug_callback(eng::Callable<std::string()>(source, &TextSource::answer, "answer"),
                            "Owner/Text");
    tree.step_frames(1);
    DebugCallbackBox* box = dev->get_debug_box("Owner/Text");
    ASSERT_NE(box, nullptr);
    tree.step_frames(1);
    // The box has a callback and a frame has passed, yet its text stays empty because the boxes
    // are not shown.
    EXPECT_EQ(box->get_text(), "") << "hidden boxes do no work";

    dev->set_enabled(true);
    tree.step_frames(1);
    EXPECT_EQ(box->get_text(), "alive");
    EXPECT_EQ(log.count("alive"), 1) << "printed too";
    // queue_free waits for the frame to free the node, so a second frame gives the box time to
    // drop its old text. Asking for the text afterwards must give an empty answer without logging
    // a problem.
    source->queue_free();
    tree.step_frames(2);
    EXPECT_EQ(box->get_text(), "");
    EXPECT_EQ(dev->get_debug_text("Owner/Text"), "");
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(DevManagerTest, APathWithNoPartIsAnErrorAndMakesNoBox) {
    // Split at the slashes, these paths leave no part that could name a box. Each must log exactly
    // one problem, so the log is cleared for every path.
    for (const char* path : {"", "/", "//"}) {
        log.problems.clear();
        dev->add_debug_callback(text("x"), path);
        tree.step_frames(1);
        EXPECT_EQ(log.problems.size(), 1u) << '"' << path << '"';
        EXPECT_TRUE(dev->find_children_of_type<DebugCallbackBox>().empty());
    }
}

TEST_F(DevManagerTest, DebugUiShowsTheOverlayWithANewLevelListEachTime) {
    dev->level_selection_menu = LEVEL_LIST_STAND_IN;
    EXPECT_FALSE(dev->get_overlay()->is_visible());
    dev->set_setting(DevManager::SETTING_DEBUG_UI_ENABLED, true);
    EXPECT_TRUE(dev->get_overlay()->is_visible());
    eng::Node* first = dev->get_level_list();
    ASSERT_NE(first, nullptr);
    // A raw pointer could not tell whether the list was freed; the weak one reads null once it is
    // gone.
    eng::Weak<eng::Node> first_alive(first);
    dev->set_setting(DevManager::SETTING_DEBUG_UI_ENABLED, false);
    EXPECT_FALSE(dev->get_overlay()->is_visible());
    EXPECT_EQ(dev->get_level_list(), nullptr);
    dev->set_setting(DevManager::SETTING_DEBUG_UI_ENABLED, true);
    ASSERT_NE(dev->get_level_list(), nullptr);
    // Compared before any frame is stepped. The step after it then frees the old list, which the
    // weak pointer confirms.
    EXPECT_NE(dev->get_level_list(), first);
    tree.step_frames(1);
    EXPECT_EQ(first_alive.get(), nullptr);
    EXPECT_TRUE(log.problems.empty());

    dev->set_setting(DevManager::SETTING_DEBUG_UI_ENABLED, false);
    // A path with no registered scene must leave the manager working without a list and log a
    // single notice.
    dev->level_selection_menu = "res://tests/dev_manager/no_such_list";
    dev->set_setting(DevManager::SETTING_DEBUG_UI_ENABLED, true);
    EXPECT_EQ(dev->get_level_list(), nullptr);
    EXPECT_EQ(log.count("[DEV MANAGER] No developer level list yet at res://tests/dev_manager/no_such_list"),
              1);
}

// ---------------------------------------------------------------------------------------------------------
// Over a stored settings document

class DevManagerSettings : public testing::Test {
protected:
    // Has to come before any manager is added, since the save manager reads its document through
    // this system.
    void SetUp() override { FileManager::set_main_system(files); }
    void TearDown() override {
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        eng::OS::clear_feature_overrides();
        FileManager::reset();
    }

    // The save manager, the pause menu and the developer manager, without initialising the last.
    void add_managers(const std::string& stored) {
        // The document must be in place before the save manager is created, or there would be
        // nothing for it to load.
        files->files["game_settings"] = stored;
        tree.add_singleton(std::make_unique<SaveManager>());
        Menu::add_to(tree);
        dev = tree.add_singleton(std::make_unique<DevManager>());
        // Connected before initialisation, so the writes made there count too; tests that count
        // later writes set `changes` back to 0 first.
        dev->settings_changed.connect([this] { ++changes; });
    }
    // Frees every manager, for the next case.
    void clear_tree() {
        for (eng::Node* node : tree.get_root()->get_children()) node->queue_free();
        // queue_free only marks the nodes. The step removes them, so the next case does not meet
        // the managers of the last one.
        tree.step_frames(1);
    }
    // The same, initialised over `stored`.
    void start(const std::string& stored) {
        add_managers(stored);
        eng::start(dev->await_initialize());
        tree.step_frames(3);
        // A failed assertion leaves only this function, and the calling test goes on.
        ASSERT_TRUE(dev->is_initialized());
    }
    // The text stored under `key`, or "<absent>".
    std::string stored(const std::string& key) const {
        // Reads the document, while DevManager::get_setting answers from memory. Tests compare the
        // two to see that a change reached both.
        const GameSave* save = dev->get_settings_document();
        return save->has_data(key) ? save->get_data(key) : "<absent>";
    }
    std::vector<std::string> page_order() const {
        std::vector<std::string> names;
        for (eng::Node* page :
             Menu::instance.get()->get_node(Menu::instance.get()->_sections_path)->get_children())
            names.push_back(page->get_name());
        return names;
    }
    eng::CheckBox* toggle_named(const std::string& label) const {
        // Finds a toggle by its visible text and gives null when the page has none, so changing a
        // label breaks the tests that use it.
        for (eng::CheckBox* box : dev->get_dev_page()->find_children_of_type<eng::CheckBox>())
            if (box->get_text() == label) return box;
        return nullptr;
    }

    LogCapture log;
    eng::SceneTree tree;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    DevManager* dev = nullptr;
    int changes = 0;
};

TEST_F(DevManagerSettings, InitialisesFromTheStoredDocument) {
    // The five toggles that must be off while the tools are off. They are written as "FALSE" even
    // then, while the other three stay absent from the document.
    const std::string five_off = "FALSE";
    struct Case {
        const char* name;
        const char* stored;
        bool tools;
        std::map<std::string, std::string> document;
        // Read with true as the default, so a false result proves that the manager holds a value,
        // and a true one for Log Save in the first case shows that it holds none.
        std::map<std::string, bool> read_with_default_true;
    };
    // With the tools on, all eight toggles get a stored value, and Show FPS is the one that starts
    // as "TRUE". The spelling is strict in both directions: a toggle stored as "true" reads as off
    // and is rewritten as "FALSE", while a master switch stored as "TRUE" counts as off and
    // becomes "false".
    const Case cases[] = {
        {"no master switch",
         "{}",
         false,
         {{DevManager::SETTING_ENABLED, "false"},
          {DevManager::SETTING_DEBUG_UI_ENABLED, five_off},
          {DevManager::SETTING_PLAYER_IMUNE, five_off},
          {DevManager::SETTING_INTEGRATIONS_UI_ENABLED, five_off},
          {DevManager::SETTING_STAGE_VISUALS_ENABLED, five_off},
          {DevManager::SETTING_DEV_SHORTCUTS_ENABLED, five_off},
          {DevManager::SETTING_LOG_SAVE, "<absent>"},
          {DevManager::SETTING_HAS_HAND, "<absent>"},
          {DevManager::SETTING_SHOW_FPS, "<absent>"}},
         {{DevManager::SETTING_DEBUG_UI_ENABLED, false},
          {DevManager::SETTING_PLAYER_IMUNE, false},
          {DevManager::SETTING_INTEGRATIONS_UI_ENABLED, false},
          {DevManager::SETTING_STAGE_VISUALS_ENABLED, false},
          {DevManager::SETTING_DEV_SHORTCUTS_ENABLED, false},
          {DevManager::SETTING_LOG_SAVE, true}}},
        {"tools on, no toggles stored",
         R"({"DEV_MANAGER.ENABLED":"true"})",
         true,
         {{DevManager::SETTING_ENABLED, "true"},
          {DevManager::SETTING_DEBUG_UI_ENABLED, "FALSE"},
          {DevManager::SETTING_PLAYER_IMUNE, "FALSE"},
          {DevManager::SETTING_INTEGRATIONS_UI_ENABLED, "FALSE"},
          {DevManager::SETTING_STAGE_VISUALS_ENABLED, "FALSE"},
          {DevManager::SETTING_DEV_SHORTCUTS_ENABLED, "FALSE"},
          {DevManager::SETTING_LOG_SAVE, "FALSE"},
          {DevManager::SETTING_HAS_HAND, "FALSE"},
          {DevManager::SETTING_SHOW_FPS, "TRUE"}},
         {{DevManager::SETTING_LOG_SAVE, false}, {DevManager::SETTING_SHOW_FPS, true}}},
        {"a toggle stored in lower case",
         R"({"DEV_MANAGER.ENABLED":"true","DEV_MANAGER.PLAYER_IMUNE":"true","DEV_MANAGER.SHOW_FPS":"FALSE"})",
         true,
         {{DevManager::SETTING_PLAYER_IMUNE, "FALSE"}, {DevManager::SETTING_SHOW_FPS, "FALSE"}},
         {{DevManager::SETTING_PLAYER_IMUNE, false}, {DevManager::SETTING_SHOW_FPS, false}}},
        {"a master switch that is no JSON boolean",
         R"({"DEV_MANAGER.ENABLED":"TRUE"})",
         false,
         {{DevManager::SETTING_ENABLED, "false"}},
         {{DevManager::SETTING_LOG_SAVE, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_tree();
        add_managers(c.stored);
        // The document is not used before initialisation, so even a stored value would not be seen
        // here and the default comes back.
        EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_LOG_SAVE, true)) << "before initialisation";
        eng::start(dev->await_initialize());
        tree.step_frames(3);
        ASSERT_TRUE(dev->is_initialized());
        EXPECT_EQ(dev->tools_enabled(), c.tools);
        EXPECT_EQ(dev->get_dev_page() != nullptr, c.tools);
        EXPECT_FALSE(dev->get_overlay()->is_visible());
        // Without the tools the Dev page is not added at all; with them it comes last.
        EXPECT_EQ(page_order(), c.tools ? (Paths{"General", "Info", "Credits", "Dev"})
                                        : (Paths{"General", "Info", "Credits"}));
        for (const auto& [key, text] : c.document) EXPECT_EQ(stored(key), text) << key;
        for (const auto& [key, value] : c.read_with_default_true)
            EXPECT_EQ(DevManager::get_setting(key, true), value) << key;
        EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    }
}

TEST_F(DevManagerSettings, EnablingAndDisablingAtRunTime) {
    start("{}");
    // Drops the writes counted during the start, so that only the enabling is measured.
    changes = 0;
    dev->enable_developer_tools();
    // The master switch is written too but is not among these 8, one for each toggle.
    EXPECT_EQ(changes, 8) << "one write per toggle";
    EXPECT_EQ(stored(DevManager::SETTING_ENABLED), "true");
    MenuAggregator* page = dev->get_dev_page();
    ASSERT_NE(page, nullptr);
    // The negative priority goes with the page's place at the end of the menu.
    EXPECT_EQ(page->get_priority(), -1);
    EXPECT_EQ(dev->get_status_label()->get_text(), "Dev Tools 🟢 ENABLED");

    eng::CheckBox* shortcuts = toggle_named("Shortcuts");
    ASSERT_NE(shortcuts, nullptr);
    // Pressing the box must change both the value in memory and the stored text.
    shortcuts->set_pressed(true);
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED));
    EXPECT_EQ(stored(DevManager::SETTING_DEV_SHORTCUTS_ENABLED), "TRUE");
    // Turned on so that its survival can be seen below: a toggle already at "FALSE" would look the
    // same whether it was kept or reset.
    toggle_named("Log Save")->set_pressed(true);

    changes = 0;
    dev->disable_developer_tools();
    // Only the toggles in RESET_ON_DISABLE are written.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(stored(DevManager::SETTING_ENABLED), "false");
    EXPECT_EQ(dev->get_status_label()->get_text(), "Dev Tools 🔴 DISABLED\n(Restart to be effective)");
    for (const char* key : DevManager::RESET_ON_DISABLE) {
        EXPECT_EQ(stored(key), "FALSE") << key;
        // The default of true shows that false is really held in memory, not merely missing there.
        EXPECT_FALSE(DevManager::get_setting(key, true)) << key;
    }
    EXPECT_FALSE(shortcuts->is_pressed()) << "the page shows the stored value";
    EXPECT_EQ(stored(DevManager::SETTING_LOG_SAVE), "TRUE") << "kept";
    EXPECT_EQ(stored(DevManager::SETTING_SHOW_FPS), "TRUE") << "kept";
    EXPECT_EQ(dev->get_dev_page(), page) << "the page stays until the next start";

    // Switching back on must reuse the page that stayed behind; adding another would show Dev
    // twice in the menu.
    dev->toggle_developer_tools();
    EXPECT_TRUE(dev->tools_enabled());
    EXPECT_EQ(dev->get_dev_page(), page);
    EXPECT_EQ(dev->get_status_label()->get_text(), "Dev Tools 🟢 ENABLED");
}

// No menu is added here, so there is nowhere to put a page. The toggles must load all the same:
// Log Save keeps its stored "TRUE", Show FPS gets its default of on, and the hand toggle is held
// as false although the read offers true.
TEST_F(DevManagerSettings, EnablingWithoutAPauseMenuStillLoadsTheToggles) {
    files->files["game_settings"] = R"({"DEV_MANAGER.LOG_SAVE":"TRUE"})";
    tree.add_singleton(std::make_unique<SaveManager>());
    dev = tree.add_singleton(std::make_unique<DevManager>());
    eng::start(dev->await_initialize());
    tree.step_frames(3);
    dev->enable_developer_tools();
    EXPECT_EQ(dev->get_dev_page(), nullptr);
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_LOG_SAVE));
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_SHOW_FPS));
    EXPECT_FALSE(DevManager::get_setting(DevManager::SETTING_HAS_HAND, true));
}

TEST_F(DevManagerSettings, ClearingTheSettingsWritesAnEmptyDocumentAndKeepsMemory) {
    TempUserDir user_dir;
    std::ofstream(user_dir.path() / "game_settings")
        << R"({"DEV_MANAGER.ENABLED":"true","AUDIO_MANAGER.VOLUME_SFX":"30"})";
    // Replaces the memory file system set up by the fixture, because this test compares the bytes
    // of a real file. The text that `start` puts into the memory files is therefore not read.
    FileManager::set_main_system(std::make_shared<FileSystemLocal>());
    start("");
    ASSERT_TRUE(dev->tools_enabled());
    // Empties the whole document, including the volume that belongs to another manager. Show FPS
    // still reads true afterwards, which shows that the values in memory are kept, while the
    // master switch reads as off at once.
    dev->clear_settings();
    EXPECT_EQ(user_dir.bytes_of("game_settings"), "{}\n");
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_SHOW_FPS));
    EXPECT_FALSE(dev->tools_enabled()) << "the next start begins with the tools off";
}

TEST_F(DevManagerSettings, ASettingsDocumentThatNeverLoadsLeavesTheToolsOff) {
    // A storage that never answers.
    class Silent : public FileSystem {
        void _get_data(const std::string&, ReadSuccess, Failure) override {}
        void _save_data(const std::string&, const std::string&, WriteSuccess, Failure) override {}
    };
    // Both calls drop their callbacks, so neither success nor failure is ever reported and the
    // initialisation keeps waiting. Reads must go on answering their defaults meanwhile.
    FileManager::set_main_system(std::make_shared<Silent>());
    tree.add_singleton(std::make_unique<SaveManager>());
    dev = tree.add_singleton(std::make_unique<DevManager>());
    eng::start(dev->await_initialize());
    tree.step_frames(10);
    EXPECT_FALSE(dev->is_initialized());
    EXPECT_FALSE(dev->tools_enabled());
    EXPECT_TRUE(DevManager::get_setting(DevManager::SETTING_LOG_SAVE, true));
}

TEST_F(DevManagerSettings, TheProfileInForceFollowsTheTagsThenTheStoredOption) {
    struct Case {
        const char* tag;
        const char* stored;  // null: absent
        bool initialised;
        std::string_view profile;
    };
    // Neither source wins as a whole: the pitch tag beats the stored option 3, but the stored
    // option 1 beats the playtesting tag. Options such as 0, 7, -1 and "x" choose no profile.
    // Before initialisation the stored option is ignored, while a tag already counts.
    const Case cases[] = {
        {"test-pitch", "3", true, TestInfo::PITCH_PATH},
        {"", "0", true, ""},
        {"", nullptr, true, ""},
        {"", "1", true, TestInfo::ACCESSIBILITY_PATH},
        {"", "3", true, TestInfo::PLAYTESTING_PATH},
        {"test-playtesting", "1", true, TestInfo::ACCESSIBILITY_PATH},
        {"", "7", true, ""},
        {"", "-1", true, ""},
        {"", "x", true, ""},
        {"", "1", false, ""},
        {"test-playtesting", nullptr, false, TestInfo::PLAYTESTING_PATH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " / " + (c.stored ? c.stored : "absent") +
                     (c.initialised ? "" : " / before initialisation"));
        clear_tree();
        // Overrides are static, so the tag of the case before would otherwise still be set.
        eng::OS::clear_feature_overrides();
        if (*c.tag) eng::OS::set_feature_override(c.tag, true);
        // Puts the option in as a JSON string: 3 becomes {"DEV_MANAGER.TEST_EXPORT_FEATURE":"3"}.
        // An absent option gives an empty object instead.
        add_managers(c.stored ? eng::str(R"({"DEV_MANAGER.TEST_EXPORT_FEATURE":")", c.stored, "\"}") : "{}");
        if (c.initialised) {
            eng::start(dev->await_initialize());
            tree.step_frames(3);
        }
        std::shared_ptr<TestInfo> profile = DevManager::test_info();
        EXPECT_EQ(profile ? profile->get_path() : "", c.profile);
        // No case turns the tools on, so no Show FPS toggle is loaded and the default is false; a
        // true answer comes from the profile alone.
        EXPECT_EQ(DevManager::get_setting(DevManager::SETTING_SHOW_FPS), profile != nullptr)
            << "Show FPS reads true while a profile is in force";
    }
}

TEST_F(DevManagerSettings, ChoosingAnExportFeatureOnTheDevPageAppliesAtOnce) {
    start(R"({"DEV_MANAGER.ENABLED":"true"})");
    EXPECT_EQ(DevManager::test_info(), nullptr);
    // The option button has no label of its own to search for, so it is found by the text it shows
    // while nothing is chosen.
    eng::Button* option = nullptr;
    for (eng::Button* button : dev->get_dev_page()->find_children_of_type<eng::Button>())
        if (button->get_text() == "None") option = button;
    ASSERT_NE(option, nullptr);
    // Stands for a click and opens the prompt, which the next line looks for without stepping a
    // frame.
    option->pressed.emit();
    std::vector<PromptWindow*> prompts = tree.get_root()->find_children_of_type<PromptWindow>(false);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->get_title(), "Select an export feature");
    for (eng::Button* entry : prompts[0]->find_children_of_type<eng::Button>())
        if (entry->get_text() == "test-accessibility") entry->set_pressed(true);
    prompts[0]->press_close();
    // The entry is stored by its number, the same 1 that selects the accessibility profile in the
    // case table above.
    EXPECT_EQ(stored(DevManager::SETTING_TEST_EXPORT_FEATURE), "1");
    EXPECT_EQ(option->get_text(), "test-accessibility");
    // The new profile is in force without a restart or even a frame.
    ASSERT_NE(DevManager::test_info(), nullptr);
    EXPECT_EQ(DevManager::test_info()->get_path(), TestInfo::ACCESSIBILITY_PATH);
    EXPECT_EQ(DevManager::test_info()->hard_lock_title, "🚧");
}

TEST(DevManagerFrameRate, TheCounterShowsWhileShowFpsReadsTrue) {
    DevManagerWorld world(std::map<std::string, std::string>{{DevManager::SETTING_ENABLED, "true"}});
    // The layer is looked at only after a step, here and after the change below, so that the
    // manager has had a frame to update it.
    world.tree.step_frames(1);
    eng::CanvasLayer* layer = world.dev->get_fps_layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->is_visible());  // "Show FPS" is on by default
    // The counter has a layer of its own and shows while the debug overlay is hidden.
    EXPECT_FALSE(world.dev->get_overlay()->is_visible());
    world.dev->set_setting(DevManager::SETTING_SHOW_FPS, false);
    world.tree.step_frames(1);
    EXPECT_FALSE(layer->is_visible());
}

}  // namespace
