/*
 * Registers small levels, sets and descriptions under test paths and checks the list that the
 * level selection menu makes of them. Each description gives one panel, whose buttons stand for
 * the scenes of a set in order, nested sets included. Pressing a button goes through the level
 * manager, and the tests read back which sub-levels the started level holds. Odd content is part
 * of it: a description that points to another description, and a set that contains itself. The
 * last test looks at the game's own list.
 */
#include "game/elements/ui/menus/level_selection_menu/level_selection_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/color_rect.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_set.h"
#include "tests/support/log_capture.h"

namespace {

constexpr const char* TOP = "res://tests/level_list/lvl_top";
constexpr const char* SUB_A = "res://tests/level_list/lvl_sub_a";
constexpr const char* SUB_B = "res://tests/level_list/lvl_sub_b";
constexpr const char* SET = "res://tests/level_list/lvl_set";
constexpr const char* NESTED = "res://tests/level_list/lvl_nested";
constexpr const char* SELF = "res://tests/level_list/lvl_self";
constexpr const char* INFO_SET = "res://tests/level_list/lvl_info_set";
constexpr const char* INFO_SCENE = "res://tests/level_list/lvl_info_scene";
constexpr const char* INFO_ODD = "res://tests/level_list/lvl_info_odd";
constexpr const char* INFO_SELF = "res://tests/level_list/lvl_info_self";
constexpr const char* MADE = "res://tests/level_list/lvl_made";
constexpr const char* MADE_SUB = "res://tests/level_list/lvl_made_sub";
constexpr const char* INFO_MADE = "res://tests/level_list/lvl_info_made";

// A level that keeps running, so a started level stays to be looked at.
class RunningLevel : public eng::Clones<RunningLevel, Level> {
protected:
    // Without a command that never ends the level could finish by itself, and its sub-levels could
    // no longer be read after the change.
    void _ready() override { cmd(Level::CMD::NopEternally()); }
};

std::unique_ptr<eng::Node> running_level(const char* name) {
    auto level = std::make_unique<RunningLevel>();
    level->set_name(name);
    return level;
}

std::shared_ptr<eng::Resource> info(const char* id, const char* resource) {
    auto made = std::make_shared<LevelInfo>();
    made->lvl_id = id;
    made->lvl_resource_path = resource;
    return made;
}

// These objects stand at namespace scope, so the paths are registered before any test body runs.
const eng::SceneRegistration top{TOP, [] { return running_level("Top"); }};
const eng::SceneRegistration sub_a{SUB_A, [] { return running_level("A"); }};
const eng::SceneRegistration sub_b{SUB_B, [] { return running_level("B"); }};
// The top scene with A, then a nested set without a parent scene that holds B.
const eng::ResourceRegistration nested{NESTED, [] {
                                           auto set = std::make_shared<LevelSet>();
                                           // No parent_level is set here, so the nested set has no
                                           // scene of its own to start. Its button in the list is
                                           // disabled, while the one for B works.
                                           set->sub_levels = {eng::load<eng::PackedScene>(SUB_B)};
                                           return set;
                                       }};
const eng::ResourceRegistration set{
    SET, [] {
        auto made = std::make_shared<LevelSet>();
        made->parent_level = eng::load<eng::PackedScene>(TOP);
        made->sub_levels = {eng::load<eng::PackedScene>(SUB_A), eng::load<LevelSet>(NESTED)};
        return made;
    }};
// A set that the tests put among its own sub-levels, and take out again afterwards.
const eng::ResourceRegistration self{SELF, [] {
                                         auto made = std::make_shared<LevelSet>();
                                         made->parent_level = eng::load<eng::PackedScene>(TOP);
                                         return made;
                                     }};
// A set whose sub-level is made in code: only the set itself holds it.
const eng::ResourceRegistration made{
    MADE, [] {
        auto set = std::make_shared<LevelSet>();
        set->parent_level = eng::load<eng::PackedScene>(TOP);
        auto sub = std::make_shared<eng::PackedScene>([] { return running_level("Made"); });
        // The path is a name only, as no registration stands behind it. Loading it could not bring
        // the scene back, so a start has to use the object held by the set.
        sub->set_path(MADE_SUB);
        set->sub_levels = {sub};
        return set;
    }};
const eng::ResourceRegistration info_made{INFO_MADE, [] { return info("made", MADE); }};
const eng::ResourceRegistration info_set{INFO_SET, [] { return info("set", SET); }};
const eng::ResourceRegistration info_scene{INFO_SCENE, [] { return info("scene", SUB_A); }};
// The resource is neither a scene nor a set, which is what makes the list show a problem button
// for it.
const eng::ResourceRegistration info_odd{INFO_ODD, [] { return info("odd", INFO_SCENE); }};
const eng::ResourceRegistration info_self{INFO_SELF, [] { return info("self", SELF); }};

// A level manager and the list of four descriptions: a set, a single scene, a description whose resource
// is another description, and a set that holds itself.
class LevelList : public testing::Test {
protected:
    LevelList() {
        // The set now holds a shared pointer to itself, a cycle that would keep it alive for good.
        // The destructor clears the sub-levels to break it.
        self_set->sub_levels = {self_set};
        manager = tree.add_singleton(
            eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate_as<LevelManager>());
        tree.change_scene(std::make_unique<eng::Node>());
        auto made =
            eng::load<eng::PackedScene>(LevelSelectionMenu::SCENE_PATH)->instantiate_as<LevelSelectionMenu>();
        // The scene's own levels are replaced before the menu enters the tree, since entry is what
        // builds the panels.
        made->levels.clear();
        for (const char* path : {INFO_SET, INFO_SCENE, INFO_ODD, INFO_SELF})
            made->levels.push_back(eng::load<LevelInfo>(path));
        made->lvl_selected.connect([this] { ++selected; });
        menu = tree.get_root()->add_child(std::move(made));
        tree.step_frames(1);
    }
    ~LevelList() override { self_set->sub_levels.clear(); }

    // The panel of the level at `index`.
    eng::Node* panel(int index) { return menu->get_viewers_top_parent()->get_child(index); }
    // The buttons below `node` that are not check buttons, in order.
    static std::vector<eng::Button*> buttons(eng::Node* node) {
        std::vector<eng::Button*> found;
        // A check button is a button too and would be found here. Leaving it out keeps the indices
        // used by the tests on the scenes alone.
        for (eng::Button* button : node->find_children_of_type<eng::Button>())
            if (!dynamic_cast<eng::CheckButton*>(button)) found.push_back(button);
        return found;
    }
    // The sub-level scenes the level manager now plays, by path, after `button` was pressed.
    std::vector<std::string> start_with(eng::Button* button) {
        button->pressed.emit();
        // Stops as soon as the change is over. The large bound only keeps a change that never ends
        // from hanging the test.
        for (int frame = 0; frame < 100000 && manager->is_changing_level(); ++frame) tree.step(1.0 / 60.0);
        std::vector<std::string> paths;
        // If no level is running the result is empty, which then fails the comparison in the
        // caller.
        if (Level* level = manager->current_level.get())
            for (const auto& scene : level->get_sub_levels()) paths.push_back(scene->get_path());
        return paths;
    }

    // Declared ahead of the other members, so it is loaded before the constructor body puts it
    // into itself, and it outlives the tree and the menu.
    std::shared_ptr<LevelSet> self_set = eng::load<LevelSet>(SELF);
    LogCapture log;
    eng::SceneTree tree;
    LevelManager* manager = nullptr;
    LevelSelectionMenu* menu = nullptr;
    int selected = 0;
};

TEST_F(LevelList, EachDescriptionGetsAPanelWhoseButtonsNameTheirScenes) {
    struct Row {
        std::vector<std::string> texts;
        std::vector<bool> disabled;
        bool has_check;
    };
    // Texts are the last part of the path. The first row runs through the whole set: the parent
    // scene, A, the nested set's disabled header, then B. In the last row the parent can still be
    // started, and the set's second appearance inside itself turns into a disabled problem button,
    // which ends the descent.
    const Row rows[] = {
        {{"lvl_top", "lvl_sub_a", "lvl_nested", "lvl_sub_b"}, {false, false, true, false}, true},
        {{"lvl_sub_a"}, {false}, false},
        {{"Problem in lvl_info_odd"}, {true}, false},
        {{"lvl_top", "Problem in lvl_self"}, {false, true}, true},
    };
    ASSERT_EQ(menu->get_viewers_top_parent()->get_child_count(), 4);
    for (int i = 0; i < 4; ++i) {
        std::vector<std::string> texts;
        std::vector<bool> disabled;
        for (eng::Button* button : buttons(panel(i))) {
            texts.push_back(button->get_text());
            disabled.push_back(button->is_disabled());
            EXPECT_EQ(button->get_mouse_filter(), eng::Control::MouseFilter::Pass);
        }
        EXPECT_EQ(texts, rows[i].texts) << i;
        EXPECT_EQ(disabled, rows[i].disabled) << i;
        // Sets have a check button to unfold them, while the single scene and the problem entry
        // have none.
        EXPECT_EQ(!panel(i)->find_children_of_type<eng::CheckButton>().empty(), rows[i].has_check) << i;
    }
}

TEST_F(LevelList, ASetsContentStaysHiddenUntilItsCheckButtonIsOn) {
    auto* content = dynamic_cast<eng::Control*>(panel(0)->find_child("Content"));
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->is_visible());
    std::vector<eng::CheckButton*> checks = panel(0)->find_children_of_type<eng::CheckButton>();
    ASSERT_EQ(checks.size(), 2u);  // the set's and the nested set's
    // The front one belongs to the outer set, so it is the one that rules the content found above.
    checks.front()->set_pressed(true);
    EXPECT_TRUE(content->is_visible());
    checks.front()->set_pressed(false);
    EXPECT_FALSE(content->is_visible());

    std::vector<eng::ColorRect*> bars = content->find_children_of_type<eng::ColorRect>();
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.back()->get_color(), KV7Colors::GREENISH_BLUE);
    EXPECT_EQ(bars.back()->get_custom_minimum_size().x, LevelSelectionMenu::BAR_WIDTH);
}

TEST_F(LevelList, AButtonStartsItsSetAtItsSceneThroughTheLevelManager) {
    struct Case {
        int button;
        std::vector<std::string> sub_levels;
    };
    // Index 2 is left out because it is the disabled header of the nested set. Button 3 starts at
    // B, so A, which comes before it, is missing from the started level.
    const Case cases[] = {
        {0, {SUB_A, SUB_B}},  // the header: the whole set
        {1, {SUB_A, SUB_B}},
        {3, {SUB_B}},  // inside the nested set without a parent
    };
    int presses = 0;
    // The cases run on one manager, so the second and third press start a level while the one
    // before is still running. Each press must raise the counter by exactly one.
    for (const Case& c : cases) {
        EXPECT_EQ(start_with(buttons(panel(0))[std::size_t(c.button)]), c.sub_levels) << c.button;
        EXPECT_EQ(manager->current_level_info, menu->levels[0]);
        EXPECT_EQ(selected, ++presses);
    }
}

TEST_F(LevelList, ASubLevelMadeInCodeStartsTheSetTheListShows) {
    menu->levels = {eng::load<LevelInfo>(INFO_MADE)};
    // The menu is already in the tree, so the new list has to be built by hand.
    menu->rebuild();
    // The last button is the sub-level made in code, as the parent scene comes first.
    EXPECT_EQ(start_with(buttons(panel(0)).back()), std::vector<std::string>{MADE_SUB});
}

TEST_F(LevelList, TheListIsBuiltAgainOnEveryEntryIntoTheTree) {
    std::unique_ptr<eng::Node> taken = menu->detach();
    // Shortened while the menu is outside the tree and without a call to rebuild. One panel
    // afterwards, instead of the four from before, shows that entry cleared the old ones and built
    // anew.
    menu->levels.resize(1);
    // detach hands the menu over as a plain node, so ownership is released and taken up again
    // under the menu's own type for add_child.
    menu = tree.get_root()->add_child(
        std::unique_ptr<LevelSelectionMenu>(static_cast<LevelSelectionMenu*>(taken.release())));
    EXPECT_EQ(menu->get_viewers_top_parent()->get_child_count(), 1);
}

TEST(LevelSelectionMenuScene, ListsTheGamesSevenLevelsInOrder) {
    LogCapture log;
    // This menu never enters a tree. The test reads only the list that comes with the scene.
    auto menu =
        eng::load<eng::PackedScene>(LevelSelectionMenu::SCENE_PATH)->instantiate_as<LevelSelectionMenu>();
    std::vector<std::string> paths;
    for (const auto& level : menu->levels) paths.push_back(level->get_path());
    // Compared as whole lists, so a missing, extra or misplaced level fails.
    EXPECT_EQ(paths, std::vector<std::string>(LevelSelectionMenu::LEVEL_INFOS.begin(),
                                              LevelSelectionMenu::LEVEL_INFOS.end()));
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
