/*
 * Checks how the graphics manager turns a stored quality into frame caps, physics rates, render
 * options and enabled nodes. start() brings up the save manager, the menu and then the graphics
 * manager, whose initialisation reads the quality from the settings document, applies it and
 * writes it back. From then on a quality changes through set_quality or the prompt behind the menu
 * row, and enabler nodes show or hide themselves to match. Tests read the results from the display
 * server, the tree, the render service and the settings document.
 */
#include "game/modules/graphic_settings/graphic_settings_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/os.h"
#include "engine/render/display_server.h"
#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/graphic_settings/graphic_settings_enabler_3d.h"
#include "game/modules/graphic_settings/graphic_settings_enabler_control.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/button_label_pair.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"

namespace {

using Quality = GraphicSettingsManager::Quality;
using Special = GraphicSettingsManager::SpecialQualityCondition;

// The closing bracket matters: error lines begin with "[GRAPHIC SETTINGS MANAGER - ERROR]", so a
// filter on this prefix leaves them out.
constexpr const char* LOG = "[GRAPHIC SETTINGS MANAGER] ";

// Finds the first prompt that still waits for an answer. One that has reported may linger in the
// tree, so it is skipped; null means that none is open.
PromptWindow* open_prompt(eng::SceneTree& tree) {
    for (PromptWindow* prompt : tree.get_root()->find_children_of_type<PromptWindow>(false))
        if (!prompt->has_reported()) return prompt;
    return nullptr;
}

// Matches the whole text exactly and gives null when no button has it. The callers use the result
// directly, so the text must be one the prompt really shows.
eng::Button* button_of(PromptWindow& prompt, const std::string& text) {
    for (eng::Button* button : prompt.find_children_of_type<eng::Button>())
        if (button->get_text() == text) return button;
    return nullptr;
}

// Members are destroyed in reverse order, so the tree with its managers goes first, while the
// storage and the log capture still exist. The manager pointer is not an owner; the tree is.
class GraphicSettingsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { FileManager::set_main_system(files); }
    void TearDown() override {
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
        // The display server is shared by all tests in the run, so a cap left behind would leak
        // into the next one.
        eng::DisplayServer::get().set_max_fps(0);
    }
    void start() {
        tree.add_singleton(std::make_unique<SaveManager>());
        Menu::add_to(tree);
        manager = tree.add_singleton(std::make_unique<GraphicSettingsManager>());
        // Adding the manager to the tree does not initialise it; until this has run, set_quality
        // is refused.
        eng::start(manager->await_initialize());
        tree.step_frames(4);
    }
    // Searches the open documents by name and gives null if the settings document is not among
    // them, so stored() may be used only after the settings have loaded.
    GameSave* settings() const {
        for (GameSave* save : SaveManager::instance.get()->get_available_saves())
            if (save->get_file_name() == SaveManager::_GAME_SETTINGS_NAME) return save;
        return nullptr;
    }
    std::string stored() const { return settings()->get_data(GraphicSettingsManager::SAVE_QUALITY); }
    std::string row_label() const { return manager->get_quality_row()->get_label_text(); }

    LogCapture log;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    eng::SceneTree tree;
    GraphicSettingsManager* manager = nullptr;
};

TEST_F(GraphicSettingsManagerTest, AFirstStartAppliesUltraStoresItAndRunsUncappedAtSixtyTicks) {
    // Start from values that differ from the expected ones, so that the checks below prove the
    // manager set them itself.
    eng::DisplayServer::get().set_max_fps(30);
    tree.set_max_physics_steps_per_frame(2);
    start();
    EXPECT_TRUE(manager->get_initialized());
    EXPECT_EQ(GraphicSettingsManager::instance.get(), manager);
    EXPECT_EQ(manager->get_quality(), Quality::Ultra);
    // Storage was empty, so the default was written back: Ultra is enum value 0, stored as the
    // text "0".
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(row_label(), "graphics_quality_ultra");
    EXPECT_EQ(manager->get_quality_row()->get_button_text(), "menu_graphics_quality");
    // 0 stands for no cap at all.
    EXPECT_EQ(eng::DisplayServer::get().get_max_fps(), 0);
    EXPECT_EQ(tree.get_physics_ticks_per_second(), 60);
    EXPECT_EQ(tree.get_max_physics_steps_per_frame(), 8);
    const std::vector<std::string> expected = {
        std::string(LOG) + "Initializing",
        std::string(LOG) + "Loading settings from save",
        std::string(LOG) + "Will set quality: 0",
        std::string(LOG) + "New quality set and emited",
        std::string(LOG) + "Settings loaded, and menu ready",
        std::string(LOG) + "Initialized",
    };
    std::vector<std::string> lines;
    // Keeps the manager's own lines in order, so the comparison fails on a missing, extra or
    // swapped step.
    for (const std::string& line : log.lines)
        if (line.starts_with(LOG)) lines.push_back(line);
    EXPECT_EQ(lines, expected);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(GraphicSettingsManagerTest, TheStoredQualityAppliesAndWhatIsNoQualityFallsBackToUltra) {
    struct Case {
        const char* stored;
        Quality applied;
        const char* written;
        bool warned;
    };
    // A stored text counts when it is a whole number from 0 to 3. "7" and "-1" are out of range,
    // "x" is no number and "1.5" is not whole; these four become Ultra, replace the stored text
    // with "0" and log one problem.
    const Case cases[] = {{"3", Quality::Low, "3", false},  {"2", Quality::Mid, "2", false},
                          {"1", Quality::High, "1", false}, {"7", Quality::Ultra, "0", true},
                          {"x", Quality::Ultra, "0", true}, {"1.5", Quality::Ultra, "0", true},
                          {"-1", Quality::Ultra, "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The cases run inside one test, so each has to replace the storage that SetUp or the
        // previous case installed.
        FileManager::reset();
        auto storage = std::make_shared<MemoryFileSystem>();
        storage->files["game_settings"] =
            std::string(R"({"GRAPHIC_SETTINGS_MANAGER.GRAPHIC_QUALITY":")") + c.stored + R"("})";
        FileManager::set_main_system(storage);
        log.problems.clear();
        {
            // A tree of its own, destroyed at the end of the block, so the managers of one case
            // are gone before the next case creates new ones.
            eng::SceneTree own;
            own.add_singleton(std::make_unique<SaveManager>());
            Menu::add_to(own);
            auto* graphics = own.add_singleton(std::make_unique<GraphicSettingsManager>());
            eng::start(graphics->await_initialize());
            own.step_frames(4);
            EXPECT_EQ(graphics->get_quality(), c.applied);
            // The labels are indexed by enum value, so quality_options has to keep the order of
            // Quality.
            EXPECT_EQ(graphics->get_quality_row()->get_label_text(),
                      GraphicSettingsManager::quality_options[int(c.applied)]);
            for (GameSave* save : SaveManager::instance.get()->get_available_saves())
                EXPECT_EQ(save->get_data(GraphicSettingsManager::SAVE_QUALITY), c.written);
        }
        EXPECT_EQ(log.problems.size(), c.warned ? 1u : 0u);
        eng::OS::set_auto_accept_quit(true);
    }
}

TEST_F(GraphicSettingsManagerTest, RatesFollowTheQuality) {
    struct Case {
        Quality quality;
        int cap;
    };
    // Only the display cap varies: physics stays at 60 ticks with at most 8 steps a frame, even
    // where the picture is capped at 30.
    const Case cases[] = {{Quality::Low, 30}, {Quality::Mid, 30}, {Quality::High, 60}, {Quality::Ultra, 0}};
    start();
    for (const Case& c : cases) {
        manager->set_quality(c.quality);
        EXPECT_EQ(eng::DisplayServer::get().get_max_fps(), c.cap) << int(c.quality);
        EXPECT_EQ(tree.get_physics_ticks_per_second(), 60);
        EXPECT_EQ(tree.get_max_physics_steps_per_frame(), 8);
        EXPECT_EQ(stored(), std::to_string(int(c.quality)));
        const eng::RenderQuality& render = eng::RenderService::of(tree).get_quality();
        EXPECT_EQ(render, GraphicSettingsManager::render_quality(c.quality));
        // Shadows are dropped at Low alone, while the glow blur already goes at Mid.
        EXPECT_EQ(render.shadows, c.quality != Quality::Low);
        EXPECT_EQ(render.glow_blur, c.quality == Quality::Ultra || c.quality == Quality::High);
    }
    // Ultra equals a default RenderQuality, so an option added there with its default needs no
    // change for Ultra.
    EXPECT_EQ(GraphicSettingsManager::render_quality(Quality::Ultra), eng::RenderQuality()) << "all of it";
    // The step limit stays between 5 and 8: rates 10 and 30 both give 5, 40 gives 6, 45 gives 7,
    // and 60 and 120 both give 8.
    const std::pair<int, int> steps[] = {{10, 5}, {30, 5}, {45, 7}, {40, 6}, {60, 8}, {120, 8}};
    for (const auto& [rate, most] : steps) EXPECT_EQ(GraphicSettingsManager::max_physics_steps(rate), most);
}

TEST_F(GraphicSettingsManagerTest, CheckingLowInThePromptCapsTheRateAndUpdatesEnablersBeforeConfirming) {
    start();
    auto* enabler = tree.get_root()->add_new<Graphic_Settings_Enabler3D>();
    enabler->in_conditions = {Quality::Low};
    // add_new put the node in the tree before its conditions were set, so it has to be told to
    // evaluate them again. Negation keeps its default, and the node is hidden at Low below.
    enabler->check_enabled();
    int changes = 0;
    manager->any_settings_changed.connect(manager, [&changes] { ++changes; });
    // Emitting the signal stands in for a click; the prompt is there at once, without a frame in
    // between.
    manager->get_quality_row()->get_button()->pressed.emit();
    PromptWindow* prompt = open_prompt(tree);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->get_title(), "menu_graphics_quality");
    EXPECT_EQ(prompt->get_text(), "menu_graphics_quality_description");
    EXPECT_FALSE(prompt->has_close_button());
    // The prompt opens with the current quality already checked.
    EXPECT_TRUE(button_of(*prompt, "graphics_quality_ultra")->is_pressed());
    // Checking an option applies it right away: cap, enabler and row label have changed before the
    // player confirms.
    button_of(*prompt, "graphics_quality_low")->set_pressed(true);
    EXPECT_EQ(eng::DisplayServer::get().get_max_fps(), 30);
    EXPECT_FALSE(enabler->is_visible());
    EXPECT_EQ(enabler->get_process_mode(), eng::Node::ProcessMode::Disabled);
    EXPECT_EQ(row_label(), "graphics_quality_low");
    // Confirming just closes the choice, so the change counter stays at the 1 that checking Low
    // produced.
    button_of(*prompt, "menu_confirm")->pressed.emit();
    EXPECT_EQ(changes, 1) << "confirming applies nothing more";
    EXPECT_EQ(manager->get_quality(), Quality::Low);
}

TEST_F(GraphicSettingsManagerTest, EnablersFollowTheirConditionsAtEveryQuality) {
    struct Case {
        const char* name;
        std::vector<Quality> in;
        bool negation;
        Special special;
        // The columns follow the enum values 0 to 3, so the loop below can use q both as the
        // quality and as the index.
        std::vector<bool> enabled;  // at Ultra, High, Mid, Low
    };
    // An empty list under negation excludes nothing. A special condition takes the place of the
    // list: "particles" lists Low without negation, which alone would enable it at Low and nowhere
    // else, yet the expected result is the opposite.
    const Case cases[] = {
        {"negated, no list", {}, true, Special::None, {true, true, true, true}},
        {"negated Low", {Quality::Low}, true, Special::None, {true, true, true, false}},
        {"Ultra and High", {Quality::Ultra, Quality::High}, false, Special::None, {true, true, false, false}},
        {"particles", {Quality::Low}, false, Special::ParticlesEnabled, {true, true, true, false}},
        {"wind", {}, false, Special::WindEnabled, {true, true, true, false}},
    };
    start();
    std::vector<eng::Weak<Graphic_Settings_Enabler_Control>> controls;
    std::vector<eng::Weak<Graphic_Settings_Enabler3D>> nodes;
    for (const Case& c : cases) {
        // Both nodes are configured before they join the tree, so no check_enabled call is needed,
        // unlike for a node made with add_new.
        auto control = std::make_unique<Graphic_Settings_Enabler_Control>();
        control->in_conditions = c.in;
        control->negation = c.negation;
        control->special_condition = c.special;
        auto node = std::make_unique<Graphic_Settings_Enabler3D>();
        node->in_conditions = c.in;
        node->negation = c.negation;
        node->special_condition = c.special;
        controls.push_back(tree.get_root()->add_child(std::move(control)));
        nodes.push_back(tree.get_root()->add_child(std::move(node)));
    }
    for (int q = 0; q < 4; ++q) {
        // The same nodes live through all four qualities, so they have to react to the change and
        // not just to entering the tree.
        manager->set_quality(Quality(q));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(controls[i].get()->is_visible(), cases[i].enabled[q]) << cases[i].name << " at " << q;
            EXPECT_EQ(nodes[i].get()->is_visible(), cases[i].enabled[q]) << cases[i].name << " at " << q;
        }
    }
}

// Uses no fixture, so no manager exists. Under a manager at its default Ultra this list, with High
// alone, would hide the node; without one it stays visible and keeps its inherited process mode.
TEST(GraphicSettingsEnabler, StaysEnabledWithoutAManager) {
    eng::SceneTree tree;
    auto made = std::make_unique<Graphic_Settings_Enabler3D>();
    made->in_conditions = {Quality::High};
    made->negation = false;
    auto* enabler = tree.get_root()->add_child(std::move(made));
    EXPECT_TRUE(enabler->is_visible());
    EXPECT_EQ(enabler->get_process_mode(), eng::Node::ProcessMode::Inherit);
}

TEST_F(GraphicSettingsManagerTest, QualitiesBeforeInitialisationOrOutOfRangeChangeNothing) {
    tree.add_singleton(std::make_unique<SaveManager>());
    manager = tree.add_singleton(std::make_unique<GraphicSettingsManager>());
    // The manager is in the tree but not initialised, so the request is logged and dropped. It is
    // not remembered either: after initialisation the stored quality is still "0".
    manager->set_quality(Quality::Low);
    EXPECT_EQ(manager->get_quality(), Quality::Ultra);
    EXPECT_EQ(
        log.count("[GRAPHIC SETTINGS MANAGER - ERROR] Setting quality before initialized! Will do nothing"),
        1);
    eng::start(manager->await_initialize());
    tree.step_frames(4);
    // The refused call above has already logged, so the list is emptied to count the next problem
    // alone.
    log.problems.clear();
    // The cast makes a value outside the four qualities; it must be reported once and reach
    // neither the current quality nor the settings.
    manager->set_quality(Quality(7));
    EXPECT_EQ(manager->get_quality(), Quality::Ultra);
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(GraphicSettingsManagerTest, ASecondManagerFreesItselfAndAFreedRowComesBack) {
    // Stores Mid, not the default, so that a rebuilt row which fell back to Ultra would be
    // noticed.
    files->files["game_settings"] = R"({"GRAPHIC_SETTINGS_MANAGER.GRAPHIC_QUALITY":"2"})";
    start();
    auto* second = tree.get_root()->add_new<GraphicSettingsManager>();
    // The second manager is freed during the next frame and the plain pointer then dangles, so its
    // end is observed through a weak reference.
    eng::Weak<GraphicSettingsManager> second_alive(second);
    eng::start(second->await_initialize());
    tree.step_frames(1);
    EXPECT_FALSE(second_alive.get());
    // The rejected manager must not clear or replace the shared instance on its way out.
    EXPECT_EQ(GraphicSettingsManager::instance.get(), manager);
    EXPECT_EQ(
        log.count("[GRAPHIC SETTINGS MANAGER - ERROR] There was already an instance set! Will queue free"),
        1);

    // Frees the row behind the manager's back; within two frames the manager initialises again and
    // builds a new one, labelled with the quality still in force.
    manager->get_quality_row()->queue_free();
    tree.step_frames(2);
    ASSERT_NE(manager->get_quality_row(), nullptr);
    EXPECT_EQ(log.count(std::string(LOG) + "WILL RE-INIT"), 1);
    EXPECT_EQ(row_label(), "graphics_quality_mid");
    EXPECT_EQ(manager->get_quality(), Quality::Mid);
}

}  // namespace
