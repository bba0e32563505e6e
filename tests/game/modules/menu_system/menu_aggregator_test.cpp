/*
 * Exercises menu sections in a bare scene tree first, then setting rows on a real settings
 * document. The tests ask a section for subsections by path and read the child names of its
 * "Sections" and "Elements" containers back to judge order and duplicates. The option tests press
 * a button, look up the prompt it opened, check an entry and close the prompt; the choice then
 * travels to the callback, the save document and the button's text. Freed nodes go away when a
 * frame is stepped, so a step stands between freeing a section and asking for it again.
 */
#include "game/modules/menu_system/menu_aggregator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/image_texture.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

// The prompt that has not answered yet, or null.
PromptWindow* open_prompt(eng::SceneTree& tree) {
    // An answered prompt can stay under the root while its closing turn runs, so has_reported() is
    // what tells it from the one just opened.
    for (PromptWindow* prompt : tree.get_root()->find_children_of_type<PromptWindow>(false))
        if (!prompt->has_reported()) return prompt;
    return nullptr;
}

// Whether the prompt's check entry of `text` is checked.
bool entry_checked(PromptWindow& prompt, const std::string& text) {
    // The first button with the text decides. A missing entry also gives false, so only a true
    // result proves that the entry exists.
    for (eng::Button* button : prompt.find_children_of_type<eng::Button>())
        if (button->get_text() == text) return button->is_pressed();
    return false;
}

// Checks the prompt's check entry of `text`, as a finger would.
void check_entry(PromptWindow& prompt, const std::string& text) {
    // An absent text presses nothing and fails nothing here; the caller notices because closing
    // the prompt then reports -1.
    for (eng::Button* button : prompt.find_children_of_type<eng::Button>())
        if (button->get_text() == text) button->set_pressed(true);
}

// The tree owns the section under test. `root` is a borrowed pointer and is good for as long as
// the node stays in the tree.
class MenuAggregatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(MenuAggregator::SCENE_PATH)->instantiate_as<MenuAggregator>());
    }
    // The names of the children of a section's container, in order.
    static std::vector<std::string> names_in(const MenuAggregator& section, std::string_view container) {
        // The path is relative to the section. The tests compare whole lists, so a duplicate or a
        // stray child shows up as well as a wrong order.
        std::vector<std::string> names;
        for (eng::Node* child : section.get_node(container)->get_children())
            names.push_back(child->get_name());
        return names;
    }
    // Hands over ownership, so the result can be moved straight into add_child or add_element; the
    // name is how names_in recognises the control later.
    static std::unique_ptr<eng::Control> control_named(std::string name) {
        auto control = std::make_unique<eng::Control>();
        control->set_name(std::move(name));
        return control;
    }

    eng::SceneTree tree;
    MenuAggregator* root = nullptr;
};

TEST_F(MenuAggregatorTest, PathsMakeMissingSectionsOnceAndFindThemAfterwards) {
    // An empty path means the section itself.
    EXPECT_EQ(root->get_aggregator({}), root);
    // Neither section exists yet, so this one call has to make "General" and then "Volume" inside
    // it.
    MenuAggregator* volume = root->get_aggregator({"General", "Volume"});
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->get_name(), "Volume");
    MenuAggregator* general = root->get_aggregator({"General"});
    // The first parent is the "Sections" container, the second is the section that holds it.
    EXPECT_EQ(volume->get_parent()->get_parent(), general);
    // The same pointer, and one name in each list below, show that a second lookup adds nothing.
    EXPECT_EQ(root->get_aggregator({"General", "Volume"}), volume);
    EXPECT_EQ(names_in(*root, "Sections"), std::vector<std::string>{"General"});
    EXPECT_EQ(names_in(*general, "Sections"), std::vector<std::string>{"Volume"});
    // A new section is untitled, of priority 0, with its labels hidden.
    EXPECT_EQ(volume->get_title(), "");
    EXPECT_EQ(volume->get_priority(), 0);
    EXPECT_FALSE(volume->get_node<eng::Label>("Header/Texts/Title")->is_visible());
}

TEST_F(MenuAggregatorTest, AFreedSectionIsMadeAgainUntitled) {
    MenuAggregator* access = root->get_aggregator({"Access"});
    // Gives the section a title and a priority that a reused or remembered node would still carry
    // after the freeing.
    access->set_info("menu_accessibility_title", "", 10);
    access->queue_free();
    // queue_free only marks the node; it is gone after this step.
    tree.step_frames(1);
    MenuAggregator* again = root->get_aggregator({"Access"});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_title(), "");
    EXPECT_EQ(again->get_priority(), 0);
    EXPECT_EQ(names_in(*root, "Sections"), std::vector<std::string>{"Access"});
}

TEST_F(MenuAggregatorTest, SectionsSortByDescendingPriorityStablyAfterUnrecordedControls) {
    root->get_aggregator({"Zero"});
    // Set before the later sections exist, so "Five" has to keep its lead while others are added
    // behind it.
    root->get_aggregator({"Five"})->set_priority(5);
    root->get_aggregator({"AlsoZero"});
    // Added to the container directly, so no priority is recorded for it. Such a control goes
    // ahead of the sections, even ahead of one with priority 1000 further down.
    root->get_node("Sections")->add_child(control_named("Plain"));
    root->get_aggregator({"Last"});  // its addition reorders the whole container
    EXPECT_EQ(names_in(*root, "Sections"),
              (std::vector<std::string>{"Plain", "Five", "Zero", "AlsoZero", "Last"}));

    // Assigning a priority it already has still reorders the parent.
    root->get_node("Sections")->move_child(root->get_node("Sections/Plain"), -1);
    // Index -1 has put "Plain" at the end. The value written is the 0 the section already has, so
    // "Plain" can return to the front only through the reorder.
    root->get_aggregator({"Zero"})->set_priority(0);
    EXPECT_EQ(names_in(*root, "Sections"),
              (std::vector<std::string>{"Plain", "Five", "Zero", "AlsoZero", "Last"}));

    // 1000 beats the 5 of "Five", so "Last" moves from the end to just behind "Plain", and the
    // other three keep their order.
    root->get_aggregator({"Last"})->set_priority(1000);
    EXPECT_EQ(names_in(*root, "Sections"),
              (std::vector<std::string>{"Plain", "Last", "Five", "Zero", "AlsoZero"}));
}

TEST_F(MenuAggregatorTest, ElementsSortByTheirRecordedPriority) {
    struct Case {
        std::string name;
        int priority;
    };
    // The three zeros are mixed with the others so that an unstable sort would show: 10 comes
    // first, then A0, B0 and C0 in the order they were added, then -1.
    const std::vector<Case> cases{{"A0", 0}, {"Minus", -1}, {"B0", 0}, {"Ten", 10}, {"C0", 0}};
    for (const Case& c : cases) root->add_element(control_named(c.name), c.priority);
    EXPECT_EQ(names_in(*root, "Elements"), (std::vector<std::string>{"Ten", "A0", "B0", "C0", "Minus"}));
}

TEST_F(MenuAggregatorTest, AddedElementsAndTheirChildControlsLetThePointerPass) {
    auto row = control_named("Row");
    // The row will own both nested controls; these pointers stay usable after the row is moved
    // into the section.
    auto* child = row->add_new<eng::Control>();
    auto* grandchild = child->add_new<eng::Control>();
    eng::Control* added = root->add_element(std::move(row));
    EXPECT_EQ(added->get_mouse_filter(), eng::Control::MouseFilter::Pass);
    EXPECT_EQ(child->get_mouse_filter(), eng::Control::MouseFilter::Pass);
    // The change reaches the element and its direct children. One level deeper the control still
    // stops the pointer.
    EXPECT_EQ(grandchild->get_mouse_filter(), eng::Control::MouseFilter::Stop);
}

TEST_F(MenuAggregatorTest, SetInfoShowsTextsAndIconBeforeThePriorityReorders) {
    MenuAggregator* section = root->get_aggregator({"General"});
    // With 3 against General's 0, "Other" leads until set_info raises General to 1000.
    root->get_aggregator({"Other"})->set_priority(3);
    auto icon = eng::ImageTexture::create_filled(4, 4, eng::Color::WHITE);
    int priority_writes = 0;
    std::string title_seen;
    // The handler reads the title label at the moment of the signal. If the priority were written
    // before the texts, title_seen would stay empty.
    section->priority_changed.connect([&] {
        ++priority_writes;
        title_seen = section->get_node<eng::Label>("Header/Texts/Title")->get_text();
    });
    // The subtitle is empty, so its label stays hidden while the title's label appears.
    section->set_info("menu_options_title", "", 1000, icon);
    EXPECT_EQ(priority_writes, 1);
    EXPECT_EQ(title_seen, "menu_options_title");
    EXPECT_TRUE(section->get_node<eng::Label>("Header/Texts/Title")->is_visible());
    EXPECT_FALSE(section->get_node<eng::Label>("Header/Texts/Subtitle")->is_visible());
    auto* picture = section->get_node<eng::TextureRect>("Header/Icon");
    EXPECT_TRUE(picture->is_visible());
    EXPECT_EQ(picture->get_texture(), icon);
    EXPECT_EQ(names_in(*root, "Sections"), (std::vector<std::string>{"General", "Other"}));
    section->set_title("");
    EXPECT_FALSE(section->get_node<eng::Label>("Header/Texts/Title")->is_visible());
}

TEST_F(MenuAggregatorTest, AnOptionButtonShowsTheStoredChoiceAndStoresTheNextOne) {
    // Stands in for the disk, so that the save below loads the text each case puts into the map.
    auto files = std::make_shared<MemoryFileSystem>();
    FileManager::set_main_system(files);
    LogCapture log;
    const std::vector<std::string> options = {"Low", "Medium", "High"};
    struct Case {
        const char* stored;  // null: absent
        int shown;
        std::size_t warnings;
    };
    // Index 2 is the last of three options. "7" is out of range, "abc" is no number and "-1" is
    // negative: each falls back to option 0 with one warning. An absent key also shows option 0,
    // but without a warning.
    for (Case c :
         {Case{nullptr, 0, 0}, Case{"2", 2, 0}, Case{"7", 0, 1}, Case{"abc", 0, 1}, Case{"-1", 0, 1}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        // One capture serves the whole loop, so each case starts its count from zero.
        log.problems.clear();
        // The index is kept as a string: the second case gives {"QUALITY":"2"}.
        files->files["game_settings"] = c.stored ? std::string(R"({"QUALITY":")") + c.stored + "\"}" : "{}";
        // Each case gets its own save, so the "1" stored by the case before cannot show through.
        auto* save = tree.get_root()->add_new<GameSave>();
        // The load runs as a task; the frame after it lets it finish before the button reads the
        // document.
        eng::start(save->load_from_file("game_settings"));
        tree.step_frames(1);
        std::vector<int> calls;
        // The fourth argument is the front label, which makes the result a row. The fifth, a fixed
        // button text, is empty here, so the button shows the current option.
        eng::Control* row = root->create_prompt_button(options, "Quality", "Pick one", "Graphics", "", save,
                                                       "QUALITY", [&calls](int i) { calls.push_back(i); });
        auto* button = row->find_child_of_type<eng::Button>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->get_text(), options[std::size_t(c.shown)]);
        EXPECT_EQ(calls, std::vector<int>{c.shown}) << "called once at creation";
        EXPECT_EQ(log.problems.size(), c.warnings);

        button->pressed.emit();
        PromptWindow* prompt = open_prompt(tree);
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(entry_checked(*prompt, options[std::size_t(c.shown)])) << "the current one is marked";
        prompt->press_close();
        // -1 is no index but the report for no choice, and the button keeps its text.
        EXPECT_EQ(calls.back(), -1) << "closed without a choice";
        EXPECT_EQ(button->get_text(), options[std::size_t(c.shown)]);
        button->pressed.emit();
        prompt = open_prompt(tree);
        ASSERT_NE(prompt, nullptr);
        // The cases start at option 0 or 2, so "Medium" is a real change in each of them.
        check_entry(*prompt, "Medium");
        prompt->press_close();
        // The document receives the index as text: "Medium" is options[1], so "1".
        EXPECT_EQ(save->get_data("QUALITY"), "1");
        EXPECT_EQ(button->get_text(), "Medium");
        EXPECT_EQ(calls.back(), 1);
        tree.step_frames(1);
    }
    // The main system is shared by the whole process; later tests must not find the in-memory one.
    FileManager::reset();
}

TEST_F(MenuAggregatorTest, AnOptionButtonClosedWithoutAChoiceOnlyReportsIt) {
    std::vector<int> calls;
    // Without a front label the result is the button itself, not a row, hence the casts. With a
    // null document there is nowhere to store a choice.
    eng::Control* button = root->create_prompt_button({"A", "B"}, "Title", "", "", "Fixed", nullptr, "",
                                                      [&calls](int i) { calls.push_back(i); });
    EXPECT_EQ(static_cast<eng::Button*>(button)->get_text(), "Fixed");
    static_cast<eng::Button*>(button)->pressed.emit();
    PromptWindow* prompt = open_prompt(tree);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->get_selected_id(), -1) << "without a document nothing starts marked";
    prompt->press_close();
    // 0 comes from the call at creation, -1 from the closing.
    EXPECT_EQ(calls, (std::vector<int>{0, -1}));
    EXPECT_EQ(static_cast<eng::Button*>(button)->get_text(), "Fixed");
}

TEST_F(MenuAggregatorTest, DeletingEverythingLeavesLookupsToMakeFreshSections) {
    root->get_aggregator({"General"})->set_info("menu_options_title", "", 1000);
    root->add_element(control_named("Row"));
    // The elements and subsections are gone after the next frame, so the step has to come before
    // the lists are read.
    root->delete_all_elements_and_subs();
    tree.step_frames(1);
    EXPECT_TRUE(names_in(*root, "Elements").empty());
    // The title and the 1000 set above must not come back, so this has to be a new section.
    MenuAggregator* again = root->get_aggregator({"General"});
    EXPECT_EQ(again->get_title(), "");
    EXPECT_EQ(again->get_priority(), 0);
    EXPECT_EQ(names_in(*root, "Sections"), std::vector<std::string>{"General"});
}

// Setting rows on the settings document of a world with the save manager.
class MenuAggregatorRowsTest : public ::testing::Test {
protected:
    // The world must start first, since it provides both the settings document and the menu
    // instance. If the document is missing, the failed assertion leaves SetUp early and the test
    // body does not run.
    void SetUp() override {
        world.start();
        save = world.settings();
        ASSERT_NE(save, nullptr);
        section = Menu::instance.get()->get_aggregator({"General", "Rows"});
    }
    // Accepts either form create_prompt_button returns, the bare button or a row around it. A
    // closed prompt may still be under the root, so the last one found is taken as the newest.
    PromptWindow* open_prompt(eng::Control* row) {
        auto* button = dynamic_cast<eng::Button*>(row);
        if (!button) button = row->find_child_of_type<eng::Button>();
        button->pressed.emit();
        auto prompts = world.tree.get_root()->find_children_of_type<PromptWindow>(false);
        return prompts.empty() ? nullptr : prompts.back();
    }

    AudioWorld world;
    GameSave* save = nullptr;
    MenuAggregator* section = nullptr;
    const std::vector<std::string> options = {"low", "mid", "high"};
};

TEST_F(MenuAggregatorRowsTest, AChoiceIsStoredAndShownAndAClosedPromptChangesNothing) {
    std::vector<int> calls;
    // The key is absent and a fixed text is given, so the button reads "Fixed" although the
    // callback is told option 0.
    eng::Control* row = section->create_prompt_button(options, "title", "text", "menu_quality", "Fixed", save,
                                                      "ROWS.CHOICE", [&](int id) { calls.push_back(id); });
    EXPECT_NE(dynamic_cast<eng::HBoxContainer*>(row), nullptr) << "a front label makes a row";
    EXPECT_EQ(row->find_child_of_type<eng::Label>()->get_text(), "menu_quality");
    eng::Button* button = row->find_child_of_type<eng::Button>();
    EXPECT_EQ(button->get_text(), "Fixed");

    open_prompt(row)->press_close();
    EXPECT_EQ(calls, (std::vector<int>{0, -1}));
    EXPECT_FALSE(save->has_data("ROWS.CHOICE"));
    EXPECT_EQ(button->get_text(), "Fixed");
    // Lets the closed prompt finish its turn and free itself before the next one opens.
    world.tree.step_frames(30);

    PromptWindow* prompt = open_prompt(row);
    // The boxes follow the order of the options, so box 1 is "mid".
    prompt->find_children_of_type<eng::CheckBox>()[1]->set_pressed(true);
    prompt->press_close();
    EXPECT_EQ(calls, (std::vector<int>{0, -1, 1}));
    EXPECT_EQ(save->get_data("ROWS.CHOICE"), "1");
    EXPECT_EQ(button->get_text(), "mid") << "the chosen option replaces the fixed label";
}

TEST_F(MenuAggregatorRowsTest, AToggleStartsFromTheDocumentAndStoresEveryChange) {
    struct Case {
        const char* stored;
        bool default_val;
        bool with_document;
        bool initial;
    };
    // The default counts when the key is missing or there is no document. A stored text other than
    // "TRUE" reads as off, so "yes" gives off despite a default of true. In the last case the
    // stored "TRUE" is ignored, because the row is not given the document.
    const std::vector<Case> cases = {{"TRUE", false, true, true},
                                     {"FALSE", true, true, false},
                                     {nullptr, true, true, true},
                                     {"yes", true, true, false},
                                     {"TRUE", false, false, false}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        // The cases share one document, so each needs a key of its own.
        const std::string key = "ROWS.TOGGLE" + std::to_string(i);
        if (c.stored) save->set_data(key, c.stored);
        std::vector<std::string> calls;
        eng::CheckBox* box = section->create_toggle_option(
            "menu_toggle", c.default_val,
            [&](bool value, bool initial) {
                // Notes what the document holds during the call, which shows whether the callback
                // runs before or after the change is stored.
                calls.push_back(std::string(value ? "on" : "off") + (initial ? " at building" : "") +
                                " stored " + save->get_data(key, "-"));
            },
            c.with_document ? save : nullptr, key);
        EXPECT_EQ(box->is_pressed(), c.initial);
        // For the first case this gives "on at building stored TRUE", then "off stored TRUE". The
        // second call still sees the old value, so the callback runs before the write; afterwards
        // the document holds "FALSE".
        box->set_pressed(!c.initial);
        const std::string before = c.stored ? c.stored : "-";
        EXPECT_EQ(calls, (std::vector<std::string>{
                             std::string(c.initial ? "on" : "off") + " at building stored " + before,
                             std::string(c.initial ? "off" : "on") + " stored " + before}));
        // Without a document the toggle writes nothing, and the key keeps what the test put there.
        EXPECT_EQ(save->get_data(key, "-"), c.with_document ? (c.initial ? "FALSE" : "TRUE") : before);
        // The callback refers to locals of this turn of the loop, so the box has to go before they
        // do.
        box->queue_free();
        world.tree.step_frames(1);
    }
}

}  // namespace
