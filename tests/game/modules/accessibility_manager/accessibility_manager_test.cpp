/*
 * Runs the accessibility manager together with the save manager, menu and text manager in a scene
 * tree, on an in-memory file system and with replaceable speech voices. Tests act on the page as a
 * player would, by toggling and pressing its controls, then compare the accessibility service, the
 * preview text and the open prompts. Some change the service directly instead, to show that the
 * page follows its signals. The translations, file system and menu instance are static, so setup
 * and teardown reset what the tests share.
 */
#include "game/modules/accessibility_manager/accessibility_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/access/silent_tts_backend.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/h_slider.h"
#include "game/modules/accessibility_manager/accessibility_text_preview.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/button_label_pair.h"
#include "game/modules/ui_factory/extended_check_box.h"
#include "game/systems/translation/text_manager.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"

namespace {

// Just the texts that a test needs to see translated. Other keys are missing here and come back
// unchanged, which is why the expected titles and labels below are keys.
constexpr const char* TABLES =
    "keys,en,pt_BR\n"
    "lang_name,English,Português\n"
    "accessibility_text_preview,A [wave]wavy[/wave] [color]word[/color],Uma [wave]palavra[/wave]\n"
    "menu_accessibility_tts_warning_message,No voice for {lang},Sem voz para {lang}\n";

// Lists the prompts still waiting for an answer. One that has reported may stay in the tree for a
// while and is skipped. The order is that of the root's children, so back() gives the newest
// prompt.
std::vector<PromptWindow*> open_prompts(eng::SceneTree& tree) {
    std::vector<PromptWindow*> open;
    for (PromptWindow* prompt : tree.get_root()->find_children_of_type<PromptWindow>(false))
        if (!prompt->has_reported()) open.push_back(prompt);
    return open;
}

// Finds a button by its exact label. Buttons queued for deletion are passed over, because a
// rebuilt page can briefly exist beside the old one with the same labels. The result is null when
// nothing matches, and most callers use it unchecked.
eng::Button* button_of(eng::Node& parent, const std::string& text) {
    for (eng::Button* button : parent.find_children_of_type<eng::Button>())
        if (button->get_text() == text && !button->is_queued_for_deletion()) return button;
    return nullptr;
}

class AccessibilityManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TranslationServer::clear();
        for (const auto& table : eng::Translation::parse_csv(TABLES, "test"))
            eng::TranslationServer::add_translation(table);
        eng::TranslationServer::set_locale("en");
        FileManager::set_main_system(files);
        // The stored settings must be in place before start(), which creates the save manager that
        // reads them.
        files->files["game_settings"] = R"({"TEXT_MANAGER.LANGUAGE":"en"})";
    }
    // Runs while the tree still exists, since the fixture's members are destroyed after it.
    void TearDown() override {
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
        eng::TranslationServer::clear();
    }
    // Adds the managers in the order they build on each other, launches the initialisation and
    // gives it four frames to finish. Tests that need certain voices from the beginning call
    // use_voices() first. The eng:: on the inner call is needed, since a plain start() would find
    // this method.
    void start() {
        tree.add_singleton(std::make_unique<SaveManager>());
        Menu::add_to(tree);
        text = tree.add_singleton(std::make_unique<TextManager>());
        manager = tree.add_singleton(std::make_unique<AccessibilityManager>());
        eng::start(manager->await_initialize());
        tree.step_frames(4);
    }
    eng::Accessibility& access() { return eng::Accessibility::of(tree); }
    // The machine's voices from now on.
    void use_voices(std::vector<eng::TtsVoice> voices) {
        auto backend = std::make_unique<eng::SilentTtsBackend>();
        backend->set_voices(std::move(voices));
        access().set_tts_backend(std::move(backend));
    }
    // Looked up on each call and not stored, because restoring the defaults builds new controls.
    MenuAggregator* page() const { return Menu::instance.get()->get_aggregator({"Access"}); }
    eng::Button* control(const std::string& text) const { return button_of(*page(), text); }
    // Whether a control shows within the page (the menu itself stays hidden in these tests).
    bool shown_in_page(const eng::Node* node) const {
        for (; node && node != page(); node = node->get_parent())
            if (const auto* shown = dynamic_cast<const eng::Control*>(node); shown && !shown->is_visible())
                return false;
        return true;
    }
    // Whether the slider `index` of the section at `path` shows.
    bool slider_shown(std::initializer_list<std::string> path, std::size_t index) const {
        return shown_in_page(page()->get_aggregator(path)->find_children_of_type<eng::HSlider>().at(index));
    }
    std::string preview_text() const { return manager->get_text_preview()->_label.get()->get_text(); }
    // Picks the settings save by file name, or gives null when the save manager does not list it.
    GameSave* settings() const {
        for (GameSave* save : SaveManager::instance.get()->get_available_saves())
            if (save->get_file_name() == SaveManager::_GAME_SETTINGS_NAME) return save;
        return nullptr;
    }

    // The log is declared before the tree, so it is there for messages from the tree's creation
    // and is destroyed after it. The text manager and accessibility manager belong to the tree;
    // the fixture only points to them.
    LogCapture log;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    eng::SceneTree tree;
    TextManager* text = nullptr;
    AccessibilityManager* manager = nullptr;
};

TEST_F(AccessibilityManagerTest, InitialisesTheServiceOnceTheSettingsLoadAndBuildsThePageInOrder) {
    start();
    EXPECT_TRUE(manager->is_initialized());
    ASSERT_NE(access().high_contrast_controller(), nullptr);
    EXPECT_EQ(log.count("[ACCESSIBILITY] Readying"), 1);
    EXPECT_EQ(log.count("[ACCESSIBILITY] Initializing"), 1);
    EXPECT_EQ(log.count("[ACCESSIBILITY] Initialized"), 1);
    EXPECT_EQ(page()->get_title(), "menu_accessibility_title");
    EXPECT_EQ(page()->get_subtitle(), "menu_accessibility_text");
    EXPECT_EQ(page()->get_priority(), 10);
    EXPECT_NE(page()->get_icon(), nullptr);
    EXPECT_EQ(page()->get_aggregator({"TTS", "Dialogue"})->get_title(), "menu_accessibility_tts_dialogues");
    EXPECT_EQ(page()->get_aggregator({"TextOptions", "TextOptions"})->get_title(),
              "menu_accessibility_textoptions_tags");

    // The labels are compared as one list, so a button that is added, missing or moved fails the
    // test.
    std::vector<std::string> texts;
    for (eng::Button* button : page()->find_children_of_type<eng::Button>())
        texts.push_back(button->get_text());
    const std::vector<std::string> expected = {
        "menu_accessibility_restore_settings",           "menu_accessibility_tts_toggle_general",
        "menu_accessibility_tts_toggle_dialogues",       "menu_accessibility_highcontrast_toggle",
        "menu_accessibility_highcontrast_group_enemy",   "menu_accessibility_highcontrast_group_scenery",
        "menu_accessibility_highcontrast_group_neutral", "menu_accessibility_highcontrast_group_danger",
        "menu_accessibility_textoptions_color_default",  "menu_accessibility_textoptions_color_highlight",
        "menu_accessibility_textoptions_tags_wave",      "menu_accessibility_textoptions_tags_color",
        "menu_accessibility_textoptions_tags_shake"};
    EXPECT_EQ(texts, expected);
    // Four numbers per slider in page order: minimum, maximum, step and ticks. The six sliders are
    // two for general speech, two for dialogue, one for high contrast and one for the font size.
    // The last runs from 1 to 1.5 in steps of 0.1, with 6 ticks.
    std::vector<double> ranges;
    for (eng::HSlider* slider : page()->find_children_of_type<eng::HSlider>())
        for (double v :
             {slider->get_min(), slider->get_max(), slider->get_step(), double(slider->get_ticks())})
            ranges.push_back(v);
    EXPECT_EQ(ranges, (std::vector<double>{0.25, 3.25, 0.25, 5, 0, 1, 0.25, 5, 0.25, 3.25, 0.25, 5,
                                           0,    1,    0.25, 5, 0, 1, 0.05, 5, 1,    1.5,  0.1,  6}));
    // The streamed front() is evaluated only if the check fails, so it is never called on an empty
    // list.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(AccessibilityManagerTest, TurningSpeechOnWithoutAVoiceForTheLanguageOrAnyVoiceTellsThePlayer) {
    struct Case {
        const char* name;
        std::vector<eng::TtsVoice> voices;
        const char* title;  // nullptr: no prompt
        const char* text;
    };
    // No voice at all gives an error, and voices for other languages give a warning with the
    // locale filled in for {lang}. The last case shows that a voice for en-us serves the locale
    // en.
    const Case cases[] = {
        {"none", {}, "menu_accessibility_tts_error_title", "menu_accessibility_tts_error_message"},
        {"other language",
         {{"fr", "French", "fr"}},
         "menu_accessibility_tts_warning_title",
         "No voice for en"},
        {"matching", {{"en", "English", "en-us"}}, nullptr, nullptr},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use_voices(c.voices);
        for (const char* toggle :
             {"menu_accessibility_tts_toggle_general", "menu_accessibility_tts_toggle_dialogues"}) {
            control(toggle)->set_pressed(true);
            std::vector<PromptWindow*> prompts = open_prompts(tree);
            if (!c.title) {
                EXPECT_TRUE(prompts.empty());
            } else {
                // Fatal, because the lines below index the first prompt. It leaves the whole test,
                // not just this case.
                ASSERT_EQ(prompts.size(), 1u);
                EXPECT_EQ(prompts[0]->get_title(), c.title);
                EXPECT_EQ(prompts[0]->get_text(), c.text);
                EXPECT_TRUE(prompts[0]->has_close_button());
                EXPECT_TRUE(prompts[0]->get_entries().empty()) << "no buttons but the close button";
                // Closing makes the prompt count as reported, so the second toggle starts again
                // from an empty list.
                prompts[0]->press_close();
            }
            control(toggle)->set_pressed(false);
            EXPECT_TRUE(open_prompts(tree).empty()) << "turning speech off asks for no voice";
        }
        tree.step_frames(30);
    }
}

TEST_F(AccessibilityManagerTest, ChangingTheLanguageMovesTheVoiceAndReparsesThePreview) {
    use_voices({{"en", "English", "en"}});
    start();
    // Raises no prompt, since the English voice matches the language.
    control("menu_accessibility_tts_toggle_general")->set_pressed(true);
    EXPECT_NE(preview_text().find("wavy"), std::string::npos);
    text->get_language_row()->get_button()->pressed.emit();
    PromptWindow* languages = open_prompts(tree).back();
    button_of(*languages, "Português")->set_pressed(true);
    EXPECT_EQ(access().get_tts_voice_language(), "pt_BR");
    std::vector<PromptWindow*> prompts = open_prompts(tree);
    // The language prompt is still open, so the warning is the second one. Its text is Portuguese,
    // so the new locale is already active when the message is translated.
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts.back()->get_text(), "Sem voz para pt_BR");
    EXPECT_NE(preview_text().find("palavra"), std::string::npos);
}

TEST_F(AccessibilityManagerTest, SwitchesShowAndHideTheirControls) {
    start();
    tree.step_frames(1);
    // Evaluates the six flags afresh at each call: two sliders for general speech, two for
    // dialogue, then the contrast slider and one group button.
    const auto shown = [this] {
        return std::vector<bool>{
            slider_shown({"TTS", "General"}, 0),  slider_shown({"TTS", "General"}, 1),
            slider_shown({"TTS", "Dialogue"}, 0), slider_shown({"TTS", "Dialogue"}, 1),
            slider_shown({"HighContrast"}, 0),    shown_in_page(manager->get_group_button("danger"))};
    };
    EXPECT_EQ(shown(), std::vector<bool>(6, false));
    control("menu_accessibility_tts_toggle_general")->set_pressed(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false, false, false}));
    control("menu_accessibility_tts_toggle_dialogues")->set_pressed(true);
    control("menu_accessibility_highcontrast_toggle")->set_pressed(true);
    EXPECT_EQ(shown(), std::vector<bool>(6, true));
    // Set on the service and not through the button, so the page can learn of it only from the
    // signal. The four speech sliders must stay as they are.
    access().set_high_contrast_enabled(false);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, false, false}))
        << "by the controller's signal";
}

TEST_F(AccessibilityManagerTest, UncheckingAnEffectDropsItFromThePreviewAtOnce) {
    start();
    EXPECT_NE(preview_text().find("[wave]"), std::string::npos);
    control("menu_accessibility_textoptions_tags_wave")->set_pressed(false);
    EXPECT_TRUE(access().get_bbcode_removed_tag("wave"));
    EXPECT_EQ(preview_text().find("[wave]"), std::string::npos);
    // The tag goes, but the word it wrapped stays in the text.
    EXPECT_NE(preview_text().find("wavy"), std::string::npos);
    page()->find_children_of_type<eng::HSlider>().back()->set_value(1.5);
    EXPECT_EQ(access().get_font_size_ratio(), 1.5f);
    const int size = manager->get_text_preview()->_label.get()->get_theme_font_size("normal_font_size");
    // The preview states its size in pixels, rounded to the nearest: a theme size of 17 gives
    // 25.5, so the tag reads 26.
    EXPECT_NE(preview_text().find("[font_size=" + std::to_string(int(std::lround(size * 1.5))) + "]"),
              std::string::npos);
}

TEST_F(AccessibilityManagerTest, AConfirmedGroupColourRecoloursItsButtonThroughTheNotification) {
    start();
    ExtendedButton* enemy = manager->get_group_button("enemy");
    ASSERT_NE(enemy, nullptr);
    const eng::Color before = enemy->get_theme_color("icon_normal_color");
    EXPECT_EQ(before, access().high_contrast_controller()->get_group_color("enemy"));
    enemy->pressed.emit();
    PromptWindow* prompt = open_prompts(tree).back();
    EXPECT_EQ(prompt->get_title(), "menu_accessibility_highcontrast_group_enemy");
    EXPECT_EQ(prompt->get_text(), "menu_accessibility_color_popup_select");
    const eng::Color chosen(0.1f, 0.2f, 0.3f);
    prompt->find_child_of_type<eng::ColorPicker>()->set_pick_color(chosen);
    // Picking a colour changes nothing yet; confirming the prompt applies it.
    EXPECT_EQ(enemy->get_theme_color("icon_normal_color"), before);
    button_of(*prompt, "menu_confirm")->pressed.emit();
    EXPECT_EQ(access().high_contrast_controller()->get_group_color("enemy"), chosen);
    EXPECT_EQ(enemy->get_theme_color("icon_normal_color"), chosen);
    // Bypasses the prompt, which shows that the button listens to the controller and is not
    // recoloured by the confirm step alone.
    access().high_contrast_controller()->set_group_color("enemy", before);
    EXPECT_EQ(enemy->get_theme_color("icon_normal_color"), before) << "any change recolours it";
}

TEST_F(AccessibilityManagerTest, RestoringShowsTheDefaultsOnANewPageAndKeepsOnlyNewButtons) {
    start();
    // Moves four different settings off their defaults: a switch, a text effect, a group colour
    // and the font size. Restoring has to undo each one.
    control("menu_accessibility_tts_toggle_general")->set_pressed(true);
    control("menu_accessibility_textoptions_tags_wave")->set_pressed(false);
    access().set_high_contrast_group_color("danger", eng::Color(0, 0, 1));
    access().set_font_size_ratio(1.3f);
    AccessibilityTextPreview* old_preview = manager->get_text_preview();
    ExtendedButton* old_danger = manager->get_group_button("danger");

    control("menu_accessibility_restore_settings")->pressed.emit();
    EXPECT_EQ(access().get_settings(), eng::AccessibilitySettings());
    // The old pointers are compared as addresses and never followed. The replacements must be in
    // place straight after the press, before a frame has passed.
    EXPECT_NE(manager->get_group_button("danger"), old_danger) << "the map holds the new buttons";
    EXPECT_NE(manager->get_text_preview(), old_preview);
    // Gives the old controls a frame to go, so that the count of previews below finds just the new
    // one.
    tree.step_frames(1);
    EXPECT_FALSE(control("menu_accessibility_tts_toggle_general")->is_pressed());
    EXPECT_TRUE(control("menu_accessibility_textoptions_tags_wave")->is_pressed());
    EXPECT_EQ(manager->get_group_button("danger")->get_theme_color("icon_normal_color"),
              access().high_contrast_controller()->get_group_default_color("danger"));
    EXPECT_NE(preview_text().find("[wave]"), std::string::npos);
    EXPECT_EQ(page()->find_children_of_type<AccessibilityTextPreview>().size(), 1u);
    EXPECT_FALSE(slider_shown({"TTS", "General"}, 0));
}

TEST_F(AccessibilityManagerTest, SettingsRoundTripThroughTheSettingsDocument) {
    start();
    control("menu_accessibility_highcontrast_toggle")->set_pressed(true);
    control("menu_accessibility_textoptions_tags_shake")->set_pressed(false);
    access().set_tts_volume(0.5f);
    const std::string stored = settings()->get_data(AccessibilityManager::SAVE_SETTINGS);
    // The save holds the same text that the settings produce, with no explicit save call from the
    // test.
    EXPECT_EQ(stored, access().get_settings().to_text());

    // Prepares a second run beside the first: the static state is reset, and a new file system
    // holds nothing but the stored accessibility entry. What the second manager shows can
    // therefore come only from that text.
    eng::OS::set_auto_accept_quit(true);
    FileManager::reset();
    auto storage = std::make_shared<MemoryFileSystem>();
    storage->files["game_settings"] =
        GameSave::to_stored_form({{AccessibilityManager::SAVE_SETTINGS, stored}});
    FileManager::set_main_system(storage);
    eng::SceneTree other;
    other.add_singleton(std::make_unique<SaveManager>());
    // The static menu instance now refers to this tree's menu, so the page looked up at the end is
    // the restored one.
    Menu::add_to(other);
    auto* again = other.add_singleton(std::make_unique<AccessibilityManager>());
    eng::start(again->await_initialize());
    other.step_frames(4);
    const eng::Accessibility& restored = eng::Accessibility::of(other);
    EXPECT_TRUE(restored.get_high_contrast_enabled());
    // The tag setting is the reverse of its check box: a removed tag is true here and leaves the
    // box unchecked below.
    EXPECT_TRUE(restored.get_bbcode_removed_tag("shake"));
    EXPECT_EQ(restored.get_tts_volume(), 0.5f);
    EXPECT_FALSE(button_of(*Menu::instance.get()->get_aggregator({"Access"}),
                           "menu_accessibility_textoptions_tags_shake")
                     ->is_pressed());
}

}  // namespace
