/*
 * Checks the save-slot panel of the load screen: which page it shows, what it reads from its
 * document, and what its rename, delete and start buttons do. The fixture puts a file system in
 * memory under the game's managers, and `panel` stores a document, adds a panel for it to the tree
 * and steps until the document has been handed over. From there a test calls the panel's button
 * handlers directly and looks at the labels, the document and the stored text. Tests that need the
 * loading page, or a changed icon container, build the panel by hand, because those changes must
 * come before it enters the tree.
 */
#include "game/elements/levels/lvl_load/slot_panel_button.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/os.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_transition.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"

namespace {

using K = Kv7MetaManager;
using Doc = std::map<std::string, std::string>;

// The shared highlight colour is what a completed level's icon is tinted with, so a test can tell
// it from the grey of one that is only unlocked.
std::shared_ptr<LevelInfo> level(const std::string& id, const char* icon) {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = id;
    info->lvl_icon = eng::load<eng::Texture2D>(icon);
    info->lvl_color_highlight = KV7Colors::PINK_BRIGHT;
    return info;
}

// Slot panels over documents in memory, beside the save manager, the meta manager, the developer tools
// and the level manager of a game.
class SlotPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the managers are added, so that what they read comes from memory and not from
        // the user's folder.
        FileManager::set_main_system(files);
        tree.add_singleton_node(eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate());
        tree.add_singleton(std::make_unique<SaveManager>());
        meta = tree.add_singleton(std::make_unique<Kv7MetaManager>());
        Menu::add_to(tree);
        dev = tree.add_singleton(std::make_unique<DevManager>());
        // `eng::start` does not wait for the initialisation to end. The two frames after it give
        // it and the new nodes time to settle.
        eng::start(dev->await_initialize());
        tree.step_frames(2);
    }
    void TearDown() override {
        // The locale is global and one test switches it to Arabic, so it is put back for the tests
        // that follow.
        eng::TranslationServer::set_locale("en");
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
    }

    // A panel of the document `slot_id` holding `stored` (none: a new slot), its story levels and arcade
    // level set; stepped until the document is shown.
    SlotPanelButton* panel(const std::string& slot_id, const Doc* stored = nullptr, bool debug_only = false) {
        // Stored before the panel enters the tree, since the panel asks for its document then.
        // With a null `stored` no document is written, and the panel finds a new slot.
        if (stored) files->files[slot_id] = GameSave::to_stored_form(*stored);
        std::unique_ptr<eng::Node> made =
            eng::load<eng::PackedScene>(SlotPanelButton::SCENE_PATH)->instantiate();
        // Taken before `made` gives up ownership. The tree owns the panel from `add_child` on, and
        // the returned pointer does not keep it alive.
        auto* shown = static_cast<SlotPanelButton*>(made.get());
        shown->slot_id = slot_id;
        shown->debug_only = debug_only;
        shown->level_infos = levels;
        shown->arcade_info = arcade;
        tree.get_root()->add_child(std::move(made));
        tree.step_frames(3);
        return shown;
    }
    static int tab(const SlotPanelButton* shown) { return shown->tab_container.get()->get_current_tab(); }
    static std::string text(const eng::Weak<eng::Label>& label) { return label.get()->get_text(); }
    std::vector<eng::TextureRect*> icons(const SlotPanelButton* shown) {
        return shown->level_info_container.get()->find_children_of_type<eng::TextureRect>(false);
    }
    PromptWindow* prompt() {
        std::vector<PromptWindow*> open = tree.get_root()->find_children_of_type<PromptWindow>(false);
        // Takes the last one found, or null when no prompt is open.
        return open.empty() ? nullptr : open.back();
    }

    // Declared before the tree, so it is built first and destroyed last, and messages logged while
    // the tree goes down still find it.
    LogCapture log;
    eng::SceneTree tree;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    Kv7MetaManager* meta = nullptr;
    DevManager* dev = nullptr;
    std::vector<std::shared_ptr<LevelInfo>> levels{
        level("lvl_1", "res://elements/icons/icon_star"), level("lvl_2", "res://elements/icons/icon_coin"),
        level("lvl_3", "res://elements/icons/icon_time"), level("lvl_4", "res://elements/icons/icon_score")};
    std::shared_ptr<LevelInfo> arcade = level("lvl_arcade", "res://elements/icons/icon_music");
};

TEST_F(SlotPanelTest, ShowsLoadingUntilItsDocumentIsHandedOverThenTheEmptyPage) {
    std::unique_ptr<eng::Node> made = eng::load<eng::PackedScene>(SlotPanelButton::SCENE_PATH)->instantiate();
    auto* shown = static_cast<SlotPanelButton*>(made.get());
    shown->slot_id = "slot_1";
    shown->level_infos = levels;
    shown->arcade_info = arcade;
    // Holds the document back until a later frame. Set before `add_child`, or the loading page
    // could be gone before the test looks at it.
    files->answer_later = true;
    tree.get_root()->add_child(std::move(made));
    EXPECT_EQ(tab(shown), SlotPanelButton::TAB_LOADING);
    EXPECT_EQ(shown->get_save(), nullptr);
    tree.step_frames(3);
    EXPECT_EQ(tab(shown), SlotPanelButton::TAB_EMPTY);
    ASSERT_NE(shown->get_save(), nullptr);
    EXPECT_EQ(shown->get_save()->get_file_name(), "slot_1");
    // `slot_debug` is the active save of this fixture. Showing a panel must leave it active, and
    // only starting the slot changes it.
    EXPECT_EQ(meta->get_current_save()->get_file_name(), "slot_debug") << "a panel activates nothing";
    const std::vector<std::string> expected = {
        "[SlotButton] slot_1 - Set Tab Loading", "[SlotButton] slot_1 - Will Ready",
        "[SlotButton] slot_1 - Save is Ready", "[SlotButton] slot_1 - Updating Tab"};
    std::vector<std::string> seen;
    // Other parts log as well, so only the panel's own lines are compared, in the order in which
    // they came.
    for (const std::string& line : log.lines)
        if (line.starts_with("[SlotButton]")) seen.push_back(line);
    EXPECT_EQ(seen, expected);
}

TEST_F(SlotPanelTest, TheSummaryShowsTheStoredProgressWithDefaultsForWhatIsMissing) {
    // The document holds JSON values, so the date carries its own quotes, which the label does not
    // show. The slot name and the last-played date are left out on purpose.
    const Doc stored = {{K::KEY_COINS_AMOUNT, "1234"},
                        {K::KEY_PLAYTIME, "3723.9"},
                        {K::KEY_CREATION_DATE, R"("2026-12-01")"},
                        {K::KEY_UNLOCKED_STARS, R"({"a":true,"b":true,"c":true})"}};
    eng::TranslationServer::set_locale("ar");
    SlotPanelButton* shown = panel("slot_2", &stored);
    EXPECT_EQ(tab(shown), SlotPanelButton::TAB_SUMMARY);
    // The number comes from the end of `slot_2` and is written in the digits of the `ar` locale,
    // while the amounts and times below keep 0 to 9.
    EXPECT_EQ(text(shown->label_slot_name), "menu_files_default_file_name \xD9\xA2");
    EXPECT_EQ(text(shown->label_slot_number), "\xD9\xA2");
    EXPECT_EQ(text(shown->label_coins_amount), "1234");
    EXPECT_EQ(text(shown->label_star_count), "3");
    // 3723.9 s are 1 h, 2 min and 3.9 s. The short label stops at the minutes, and the full one
    // drops the fraction instead of rounding up to 04.
    EXPECT_EQ(text(shown->label_playtime), "01:02");
    EXPECT_EQ(text(shown->label_playtime_full), "01:02:03");
    EXPECT_EQ(text(shown->label_slot_creation), "2026-12-01");
    EXPECT_EQ(text(shown->label_last_played), "--/--/--");
    EXPECT_FALSE(shown->get_save()->is_dirty()) << "peeking writes nothing";
}

TEST_F(SlotPanelTest, EachStoryLevelShowsItsIconByProgressAndTheRectanglesFollowTheLevelCount) {
    const Doc stored = {{K::KEY_UNLOCKED_LEVELS, R"({"lvl_1":true,"lvl_2":true,"lvl_3":true})"},
                        {K::KEY_COMPLETED_LEVELS, R"({"lvl_1":true})"}};
    const std::shared_ptr<eng::Texture2D> locked = eng::load<eng::Texture2D>(SlotPanelButton::ICON_LOCKED);
    const eng::Color grey = KV7Colors::GREY_LIGHT;
    const eng::Color white(1.0f, 1.0f, 1.0f);
    // Four levels need four rectangles: starting from one, the panel has to add three, and
    // starting from six it has to drop two.
    for (int rectangles : {1, 6}) {
        SCOPED_TRACE(rectangles);
        files->files["slot_1"] = GameSave::to_stored_form(stored);
        std::unique_ptr<eng::Node> made =
            eng::load<eng::PackedScene>(SlotPanelButton::SCENE_PATH)->instantiate();
        auto* shown = static_cast<SlotPanelButton*>(made.get());
        shown->slot_id = "slot_1";
        shown->level_infos = levels;
        eng::Control* container = shown->level_info_container.get();
        // The scene comes with one rectangle, so counting from 1 adds five copies for six and none
        // for one.
        for (int i = 1; i < rectangles; ++i) container->add_child(container->get_child(0)->duplicate());
        tree.get_root()->add_child(std::move(made));
        tree.step_frames(3);
        std::vector<eng::TextureRect*> shown_icons = icons(shown);
        ASSERT_EQ(shown_icons.size(), 4u);
        // `lvl_4` is not unlocked, so the lock stands in for its own icon and stays untinted.
        // `lvl_1` is complete and takes its highlight colour, and the two that are only unlocked
        // are grey.
        const std::shared_ptr<eng::Texture2D> textures[] = {levels[0]->lvl_icon, levels[1]->lvl_icon,
                                                            levels[2]->lvl_icon, locked};
        const eng::Color tints[] = {KV7Colors::PINK_BRIGHT, grey, grey, white};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(shown_icons[i]->get_texture(), textures[i]) << i;
            EXPECT_EQ(shown_icons[i]->get_modulate(), tints[i]) << i;
        }
        shown->queue_free();
        // The queued free is carried out during this step, so the second round does not meet the
        // first panel, which uses the same slot.
        tree.step_frames(1);
    }
}

TEST_F(SlotPanelTest, WithoutARectangleToCopyOneErrorAndTheRestOfTheSummaryShows) {
    const Doc stored = {{K::KEY_COINS_AMOUNT, "5"}};
    files->files["slot_1"] = GameSave::to_stored_form(stored);
    std::unique_ptr<eng::Node> made = eng::load<eng::PackedScene>(SlotPanelButton::SCENE_PATH)->instantiate();
    auto* shown = static_cast<SlotPanelButton*>(made.get());
    shown->slot_id = "slot_1";
    shown->level_infos = levels;
    shown->arcade_info = arcade;
    eng::Control* container = shown->level_info_container.get();
    // Done before the panel enters the tree, so it finds no rectangle to copy when it fills the
    // summary.
    container->remove_child(container->get_child(0));
    tree.get_root()->add_child(std::move(made));
    tree.step_frames(3);
    // One error in all, not one for each of the four levels, and the labels are still filled in.
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems[0].find("no icon to copy"), std::string::npos) << log.problems[0];
    EXPECT_EQ(text(shown->label_coins_amount), "5");
    EXPECT_FALSE(shown->arcade_icon_texture_rect.get()->is_visible());
}

TEST_F(SlotPanelTest, TheArcadeIconShowsOnlyOnceTheArcadeIsUnlocked) {
    struct Case {
        const char* unlocked;
        const char* completed;
        bool visible;
        eng::Color tint;
    };
    const Case cases[] = {{R"({"lvl_1":true})", "{}", false, KV7Colors::GREY_LIGHT},
                          {R"({"lvl_arcade":true})", "{}", true, KV7Colors::GREY_LIGHT},
                          {R"({"lvl_arcade":true})", R"({"lvl_arcade":true})", true, KV7Colors::PINK_BRIGHT}};
    // Each case gets a slot of its own, `slot_1` to `slot_3`, because the panels of earlier cases
    // stay in the tree.
    int slot = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked + std::string(c.completed));
        const Doc stored = {{K::KEY_UNLOCKED_LEVELS, c.unlocked}, {K::KEY_COMPLETED_LEVELS, c.completed}};
        SlotPanelButton* shown = panel("slot_" + std::to_string(slot++), &stored);
        eng::TextureRect* rect = shown->arcade_icon_texture_rect.get();
        EXPECT_EQ(rect->is_visible(), c.visible);
        // The texture and the tint are compared only for a visible icon, so the tint in the first
        // case is never used.
        if (c.visible) {
            EXPECT_EQ(rect->get_texture(), arcade->lvl_icon);
            EXPECT_EQ(rect->get_modulate(), c.tint);
        }
    }
}

TEST_F(SlotPanelTest, RenamingStoresTheTextAsTypedAndAnEmptyTextGivesTheDefaultName) {
    const Doc stored = {{K::KEY_COINS_AMOUNT, "1"}, {K::KEY_SLOT_NAME, "Old"}};
    SlotPanelButton* shown = panel("slot_3", &stored);
    // The first text looks like markup and the second is a translation key. Both must come back
    // unchanged, so the label must not translate itself. The empty text becomes the default name
    // with the 3 of `slot_3`.
    const std::pair<std::string, std::string> names[] = {
        {"[b]x", "[b]x"}, {"menu_cancel", "menu_cancel"}, {"", "menu_files_default_file_name 3"}};
    for (const auto& [typed, stored_name] : names) {
        SCOPED_TRACE(typed);
        shown->_on_start_edit_button_pressed();
        EXPECT_EQ(tab(shown), SlotPanelButton::TAB_EDIT);
        // The field must not already hold the text about to be typed, or the checks below would
        // pass without the rename. For the empty text this means that the field opens filled.
        EXPECT_NE(shown->line_edit_slot_name.get()->get_text(), typed.empty() ? "" : typed);
        shown->line_edit_slot_name.get()->set_text(typed);
        shown->_on_exit_edits_button_pressed();
        EXPECT_EQ(tab(shown), SlotPanelButton::TAB_SUMMARY);
        EXPECT_EQ(shown->get_save()->get_data(K::KEY_SLOT_NAME), stored_name);
        eng::Label* name = shown->label_slot_name.get();
        EXPECT_FALSE(name->is_auto_translating());
        EXPECT_EQ(name->get_text(), stored_name);
    }
    // The new name lives in the save's data only. Unlike a delete, a rename does not touch the
    // stored file at once.
    EXPECT_EQ(files->writes.size(), 0u) << "written at the next save";
}

TEST_F(SlotPanelTest, OnlyTheConfirmButtonOfTheDeletePromptEmptiesTheSlot) {
    // The name mixes markup with a translation key, to show that the prompt's title prints a
    // player's text as it is.
    const Doc stored = {{K::KEY_COINS_AMOUNT, "7"}, {K::KEY_SLOT_NAME, "[b]menu_cancel"}};
    SlotPanelButton* shown = panel("slot_1", &stored);
    // Cancel, then the close button.
    for (int choice : {1, -1}) {
        shown->_on_clear_save_button_pressed();
        tree.step_frames(1);
        PromptWindow* asking = prompt();
        ASSERT_NE(asking, nullptr);
        EXPECT_EQ(asking->get_title(), "[b]menu_cancel");
        EXPECT_EQ(asking->label_title.get()->get_text(), "[b]menu_cancel");
        EXPECT_FALSE(asking->label_title.get()->is_auto_translating());
        EXPECT_EQ(asking->get_text(), "menu_files_delete_warning");
        ASSERT_EQ(asking->get_entries().size(), 2u);
        EXPECT_EQ(asking->get_entries()[0].text, "menu_files_delete_confirm");
        EXPECT_EQ(asking->get_entries()[1].text, "menu_cancel");
        EXPECT_TRUE(asking->has_close_button());
        // -1 is no entry index and stands for the close button. 1 is the cancel entry, the second
        // in the list checked above.
        choice < 0 ? asking->press_close() : asking->press_entry(choice);
        // Gives the dismissed prompt time to go, so that the next round's `prompt` finds the new
        // one.
        tree.step_frames(30);
        EXPECT_EQ(tab(shown), SlotPanelButton::TAB_SUMMARY);
        EXPECT_EQ(shown->get_save()->get_data(K::KEY_COINS_AMOUNT), "7");
    }
    shown->_on_clear_save_button_pressed();
    tree.step_frames(1);
    prompt()->press_entry(0);
    // No frame is stepped after the press, so the page, the data and the stored file must all have
    // changed within it.
    EXPECT_EQ(tab(shown), SlotPanelButton::TAB_EMPTY);
    EXPECT_TRUE(shown->get_save()->is_empty());
    // The file is kept and holds the stored form of an empty document.
    EXPECT_EQ(files->files["slot_1"], GameSave::to_stored_form({}));
}

TEST_F(SlotPanelTest, AReloadShowsLoadingAndThenTheDocumentAsItIsStoredNow) {
    const Doc before = {{K::KEY_COINS_AMOUNT, "7"}};
    SlotPanelButton* shown = panel("slot_1", &before);
    files->answer_later = true;
    // Changes the stored text behind the panel's back. The save still holds 7 until `reload` reads
    // it again, so a 9 on the label proves a fresh read.
    files->files["slot_1"] = GameSave::to_stored_form({{K::KEY_COINS_AMOUNT, "9"}});
    shown->get_save()->reload();
    EXPECT_EQ(tab(shown), SlotPanelButton::TAB_LOADING);
    tree.step_frames(2);
    EXPECT_EQ(tab(shown), SlotPanelButton::TAB_SUMMARY);
    EXPECT_EQ(text(shown->label_coins_amount), "9");
}

TEST_F(SlotPanelTest, ADebugOnlyPanelFollowsTheDebugInterfaceSetting) {
    SlotPanelButton* shown = panel("slot_debug", nullptr, true);
    SlotPanelButton* plain = panel("slot_1");
    // Hidden from the start, as the setting is off unless something turns it on. Later changes
    // reach the panel at once, with no frame between, and the plain panel ignores them.
    EXPECT_FALSE(shown->is_visible());
    dev->set_setting(DevManager::SETTING_DEBUG_UI_ENABLED, true);
    EXPECT_TRUE(shown->is_visible());
    dev->set_setting(DevManager::SETTING_DEBUG_UI_ENABLED, false);
    EXPECT_FALSE(shown->is_visible());
    EXPECT_TRUE(plain->is_visible());
}

TEST_F(SlotPanelTest, StartMakesTheSlotActiveDatesANewOneAndChangesLevelOnce) {
    SlotPanelButton* shown = panel("slot_2");
    SlotPanelButton* other = panel("slot_3");
    shown->_on_button_pressed();
    ASSERT_NE(meta->get_current_save(), nullptr);
    EXPECT_EQ(meta->get_current_save(), shown->get_save());
    // The date is that of the day the test runs, so only its length is checked: ten characters, as
    // in 2026-12-01.
    EXPECT_EQ(meta->get_creation_date().size(), 10u);
    LevelManager* manager = LevelManager::instance.get();
    // Set within the press itself. The second panel's press meets it and must neither switch the
    // active save nor add another transition.
    EXPECT_TRUE(manager->is_transitioning);
    EXPECT_EQ(tree.get_root()->find_children_of_type<LevelTransition>(false).size(), 1u);
    other->_on_button_pressed();
    EXPECT_EQ(meta->get_current_save(), shown->get_save()) << "a change already runs";
    EXPECT_EQ(tree.get_root()->find_children_of_type<LevelTransition>(false).size(), 1u);
}

}  // namespace
