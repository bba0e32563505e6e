/*
 * Ties the accessibility service to the save document and to the pause menu. Start-up waits for
 * the document, gives the service functions to store and read its text, applies the current
 * language and then builds the page. Each row starts from a value read from the service and writes
 * changes straight back, so no setting is copied here. What the class keeps are weak handles to
 * rows, buttons and the preview, through which later changes are shown. Restoring resets the
 * service first and then builds the page anew.
 */
#include "game/modules/accessibility_manager/accessibility_manager.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/placeholders.h"
#include "engine/text/translation_server.h"
#include "engine/ui/vbox_container.h"
#include "game/modules/accessibility_manager/accessibility_text_preview.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/translation/text_manager.h"

namespace {

using VoicesState = eng::Accessibility::TTS_VOICES_STATE;

constexpr const char* GROUP_TEXT_PREFIX = "menu_accessibility_highcontrast_group_";
// The effect's tag is appended, so "wave" is labelled by the key
// "menu_accessibility_textoptions_tags_wave". The group prefix above works the same way with a
// group's id.
constexpr const char* EFFECT_TEXT_PREFIX = "menu_accessibility_textoptions_tags_";
constexpr const char* COLOR_PROMPT_TEXT = "menu_accessibility_color_popup_select";

// Slider ranges: minimum, maximum, step and ticks.
struct Range {
    // The order here differs from the slider factory's, which takes step, ticks, maximum and
    // minimum; slider() does the reordering.
    double min, max, step;
    int ticks;
};
// From 0.25 to 3.25 in steps of 0.25 makes 12 steps, so 13 speeds can be chosen.
constexpr Range SPEED{0.25, 3.25, 0.25, 5};
constexpr Range VOLUME{0, 1, 0.25, 5};
constexpr Range BACKGROUND{0, 1, 0.05, 5};
// A ratio, not a size in pixels: the slider offers 1, 1.1, 1.2, 1.3, 1.4 and 1.5, so it can
// enlarge text but not shrink it.
constexpr Range FONT_SIZE{1, 1.5, 0.1, 6};

// The interface's and the dialogues' speech: a switch, then speed and volume.
struct SpeechSection {
    // Key of the section's own aggregator below "TTS", so it has to differ between the entries.
    const char* id;
    const char* title;
    const char* toggle;
    // Member pointers let one loop in build_speech make both sections; they are applied to the
    // service as (access->*rows.enabled)().
    bool (eng::Accessibility::*enabled)() const;
    // Unlike the other setters this one answers a voices state, which goes to check_voices.
    VoicesState (eng::Accessibility::*set_enabled)(bool);
    float (eng::Accessibility::*speed)() const;
    void (eng::Accessibility::*set_speed)(float);
    float (eng::Accessibility::*volume)() const;
    void (eng::Accessibility::*set_volume)(float);
};
// The order is fixed: entry i owns slider handles 2i and 2i + 1, and update_enabled_controls lists
// its visibility flags in the same order. Moving or adding an entry means changing that list and
// the size of the handle array too.
constexpr SpeechSection SPEECH_SECTIONS[] = {
    {"General", "menu_accessibility_tts_general", "menu_accessibility_tts_toggle_general",
     &eng::Accessibility::get_tts_enabled, &eng::Accessibility::set_tts_enabled,
     &eng::Accessibility::get_tts_speed, &eng::Accessibility::set_tts_speed,
     &eng::Accessibility::get_tts_volume, &eng::Accessibility::set_tts_volume},
    {"Dialogue", "menu_accessibility_tts_dialogues", "menu_accessibility_tts_toggle_dialogues",
     &eng::Accessibility::get_tts_dialogues_enabled, &eng::Accessibility::set_tts_dialogues_enabled,
     &eng::Accessibility::get_tts_dialogue_speed, &eng::Accessibility::set_tts_dialogue_speed,
     &eng::Accessibility::get_tts_dialogue_volume, &eng::Accessibility::set_tts_dialogue_volume},
};

// Copies the fixed palette into a vector, the form in which the colour prompt and the colour
// selectors are given it here.
std::vector<eng::Color> palette() {
    return {AccessibilityManager::COLOR_PALETTE.begin(), AccessibilityManager::COLOR_PALETTE.end()};
}

// A slider row without icon at the service's current value; returns the row.
std::unique_ptr<eng::HBoxContainer> slider(std::string text, const Range& range, double value,
                                           std::function<void(double)> changed) {
    // The factory answers a set of parts; PARENT is the row that holds them, and handing it on
    // passes ownership to the caller.
    return UIFactory::get_slider_combo(std::move(text), UIFactory::SliderCallback(std::move(changed)),
                                       nullptr, value, range.step, range.ticks, range.max, range.min)
        .PARENT;
}

std::string current_locale() {
    return TextManager::get_current_locale();
}

}  // namespace

AccessibilityManager::AccessibilityManager() {
    set_name("AccessibilityManager");
}

// Looked up through the tree on each call, so the manager must be inside a tree whenever a method
// that uses the service runs.
eng::Accessibility& AccessibilityManager::service() const {
    return eng::Accessibility::of(*get_tree());
}

void AccessibilityManager::_ready() {
    eng::print("[ACCESSIBILITY] Readying");
}

// ---------------------------------------------------------------------------------------------------------
// Start-up

eng::Coro<> AccessibilityManager::await_initialize() {
    eng::print("[ACCESSIBILITY] Initializing");
    // Without a save manager the coroutine ends here: no page is built and is_initialized() stays
    // false.
    SaveManager* saves = SaveManager::instance.get();
    if (!saves) {
        eng::push_warning("[ACCESSIBILITY] No save manager: the accessibility settings are not kept");
        co_return;
    }
    // The callback may run after a wait for the document, so it holds the manager weakly and does
    // nothing if the node has gone.
    eng::Weak<AccessibilityManager> self(this);
    saves->use_settings([self](GameSave* save) {
        if (AccessibilityManager* manager = self.get(); manager && save) manager->on_settings(save);
    });
    while (!_initialized) co_await eng::next_frame();
}

void AccessibilityManager::on_settings(GameSave* save) {
    eng::print("[ACCESSIBILITY] Initialized");
    _save = save;
    // The two functions below stay with the service after this call. They hold the document
    // weakly: once it has gone, storing does nothing and reading answers an empty text.
    eng::Weak<GameSave> document(save);
    // Has to come before the language and the page, because both work on the service's settings.
    service().initialize(
        this,
        [document](const std::string& text) {
            if (GameSave* stored = document.get()) stored->set_data(SAVE_SETTINGS, text);
        },
        [document] {
            GameSave* stored = document.get();
            return stored ? stored->get_data(SAVE_SETTINGS) : std::string();
        });
    // Reports later changes only; the language already in use is applied by the direct call that
    // follows.
    if (TextManager* text = TextManager::instance.get())
        text->locale_changed.connect(this, [this](const std::string& locale) { apply_locale(locale); });
    // The preview does not exist yet, so this first call only sets and checks the voice;
    // build_text_options parses the preview itself.
    apply_locale(current_locale());
    build_pages();
    // These connections carry the service's changes back to the page. The high-contrast check box
    // and the colour prompts only write to the service, and the controls follow through these
    // signals. They are made once here, not in build_pages, so a restored page does not connect
    // them twice.
    if (eng::HighContrastController* contrast = service().high_contrast_controller()) {
        contrast->group_settings_changed.connect(this, [this](const std::string& id) { recolor_group(id); });
        contrast->groups_settings_changed.connect(this, [this] { recolor_groups(); });
        contrast->enabled_changed.connect(this, [this] { update_enabled_controls(); });
    }
    // Set last, so that await_initialize returns only after the page has been built and the
    // signals connected.
    _initialized = true;
}

// ---------------------------------------------------------------------------------------------------------
// Language and voices

void AccessibilityManager::apply_locale(const std::string& locale) {
    // Choosing the language answers whether voices exist for it, and check_voices turns a bad
    // answer into a prompt. The preview is parsed again afterwards because its sample is
    // translated text.
    check_voices(service().set_tts_voice_language(locale));
    re_parse_preview();
}

// Speaks up for two of the four states; voices that were found or not yet asked for need no
// message.
void AccessibilityManager::check_voices(VoicesState state) {
    switch (state) {
        case VoicesState::VOICES_NOT_REQUESTED:
        case VoicesState::SUCCESS_VOICES_AVAILABLE:
            return;
        case VoicesState::WARNING_NO_VOICES_IN_LANGUAGE: {
            // The language name is put into text that the prompt reads as markup, so it is escaped
            // first.
            const eng::Dictionary values{
                {"lang", PromptWindow::escape_markup(service().get_tts_voice_language())}};
            // The message is translated here because its placeholder can only be filled in the
            // finished sentence; the title has none and goes in as a key.
            PromptWindow::new_prompt(
                "menu_accessibility_tts_warning_title",
                eng::format_placeholders(eng::tr("menu_accessibility_tts_warning_message"), values));
            return;
        }
        case VoicesState::ERROR_NO_VOICES_IN_SYSTEM:
            // Nothing has to be filled in, so both texts are passed as plain keys.
            PromptWindow::new_prompt("menu_accessibility_tts_error_title",
                                     "menu_accessibility_tts_error_message");
            return;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The page

void AccessibilityManager::build_pages() {
    // Without a pause menu there is no page, yet on_settings still completes and the service works
    // with its stored settings.
    PauseMenu* menu = Menu::instance.get();
    if (!menu) return;
    MenuAggregator* page = menu->get_aggregator({"Access"});
    page->set_info("menu_accessibility_title", "menu_accessibility_text", 10,
                   eng::load<eng::Texture2D>(ICON_ACCESSIBILITY));
    // Buttons of a page being rebuilt are still queued for freeing: only the new ones are recorded.
    _group_buttons.clear();
    build_speech(*page);
    build_high_contrast(*page);
    build_text_options(*page);
    page->add_element(UIFactory::get_button("menu_accessibility_restore_settings",
                                            eng::Callable<void()>(this, &AccessibilityManager::restore),
                                            true));
    // Needs the handles that the builders above have recorded, so it comes after them; until then
    // rows of switched-off features are still visible.
    update_enabled_controls();
}

// Makes a section for each entry of SPEECH_SECTIONS and records its two slider rows for
// update_enabled_controls.
void AccessibilityManager::build_speech(MenuAggregator& page) {
    MenuAggregator* speech = page.get_aggregator({"TTS"});
    speech->set_info("menu_accessibility_tts", "menu_accessibility_tts_text");
    for (std::size_t i = 0; i < std::size(SPEECH_SECTIONS); ++i) {
        const SpeechSection& rows = SPEECH_SECTIONS[i];
        // The row callbacks keep this plain pointer, so the service has to outlive the page.
        eng::Accessibility* access = &service();
        MenuAggregator* section = speech->get_aggregator({rows.id});
        section->set_info(rows.title, "");
        section->add_element(UIFactory::get_check_box(
            rows.toggle,
            eng::Callable<void(bool)>::bind(this,
                                            [this, access, set = rows.set_enabled](bool on) {
                                                // Switching speech on can reveal that no voice fits,
                                                // so the answer is checked at once. The sliders are
                                                // then shown or hidden directly, without waiting for
                                                // a signal.
                                                check_voices((access->*set)(on));
                                                update_enabled_controls();
                                            }),
            (access->*rows.enabled)()));
        // Speed takes the even place and volume the odd one: the interface's rows are 0 and 1, the
        // dialogues' rows 2 and 3.
        _speech_sliders[2 * i] = section->add_element(
            slider("menu_accessibility_tts_speed", SPEED, (access->*rows.speed)(),
                   [access, set = rows.set_speed](double v) { (access->*set)(float(v)); }));
        _speech_sliders[2 * i + 1] = section->add_element(
            slider("menu_accessibility_tts_volume", VOLUME, (access->*rows.volume)(),
                   [access, set = rows.set_volume](double v) { (access->*set)(float(v)); }));
    }
}

void AccessibilityManager::build_high_contrast(MenuAggregator& page) {
    eng::Accessibility* access = &service();
    eng::HighContrastController* contrast = access->high_contrast_controller();
    MenuAggregator* section = page.get_aggregator({"HighContrast"});
    section->set_info("menu_accessibility_highcontrast", "menu_accessibility_highcontrast_text");
    // The switch stays outside the box made below, so it remains visible when high contrast is off
    // and the box is hidden. Its callback leaves the hiding to the controller's enabled_changed
    // signal.
    section->add_element(UIFactory::get_check_box(
        "menu_accessibility_highcontrast_toggle",
        eng::Callable<void(bool)>::bind(this, [access](bool on) { access->set_high_contrast_enabled(on); }),
        access->get_high_contrast_enabled()));

    // The background slider and all colour buttons share this one box, so a single handle shows or
    // hides them together.
    auto box = std::make_unique<eng::VBoxContainer>();
    box->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    box->add_child(slider("menu_accessibility_highcontrast_bg_visibility", BACKGROUND,
                          access->get_high_contrast_background_visibility(),
                          [access](double v) { access->set_high_contrast_background_visibility(float(v)); }));
    // The groups come from the service, so a new group there gets a button here without a change;
    // it only needs a text under its prefixed key.
    for (const auto& [id, color] : access->get_high_contrast_groups()) {
        const std::string title = GROUP_TEXT_PREFIX + id;
        std::unique_ptr<ExtendedButton> button = UIFactory::get_button(
            title,
            eng::Callable<void()>::bind(this,
                                        [access, contrast, id, title] {
                                            // The prompt opens long after the loop has ended, so
                                            // the callback owns copies of the id and title. The
                                            // group's colour is read at the press and is therefore
                                            // current, not the one the page was built with.
                                            PromptWindow::new_prompt_color(
                                                title, COLOR_PROMPT_TEXT,
                                                [access, id](eng::Color chosen) {
                                                    // Only the service is told. The button's icon
                                                    // changes when group_settings_changed leads to
                                                    // recolor_group.
                                                    access->set_high_contrast_group_color(id, chosen);
                                                },
                                                palette(), contrast->get_group_color(id),
                                                contrast->get_group_default_color(id));
                                        }),
            false, eng::load<eng::Texture2D>(PromptWindow::ICON_COLOR_PALETTE));
        button->set_button_icon_fixed_color(color);
        // The box owns the button; the map keeps a weak handle under the group's id for
        // recolouring.
        _group_buttons[id] = box->add_child(std::move(button));
    }
    _high_contrast_box = section->add_element(std::move(box));
}

void AccessibilityManager::build_text_options(MenuAggregator& page) {
    eng::Accessibility* access = &service();
    eng::Weak<AccessibilityManager> self(this);
    // Shared by the callbacks below. It holds the manager weakly, since some of them are plain
    // functions that are not bound to the node.
    const auto re_parse = [self] {
        if (AccessibilityManager* manager = self.get()) manager->re_parse_preview();
    };
    MenuAggregator* section = page.get_aggregator({"TextOptions"});
    section->set_info("menu_accessibility_textoptions", "menu_accessibility_textoptions_text");

    auto box = std::make_unique<eng::VBoxContainer>();
    box->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    box->add_child(slider("menu_accessibility_textoptions_fontsize", FONT_SIZE, access->get_font_size_ratio(),
                          [access, re_parse](double v) {
                              // The new ratio must be set before parsing, or the preview would
                              // show the previous size.
                              access->set_font_size_ratio(float(v));
                              re_parse();
                          }));
    // The preview sits in the same box as the controls that change it, and the handle lets
    // re_parse_preview reach it from outside this method.
    _preview = box->add_child(eng::load<eng::PackedScene>(AccessibilityTextPreview::SCENE_PATH)
                                  ->instantiate_as<AccessibilityTextPreview>());
    // Adds one colour button to the box. The text serves twice in the selector call, and the
    // current colour is passed as a function instead of a fixed value. The helper refers to the
    // local box, so it can be used only until the box is moved into the section.
    const auto selector = [&](const char* text, std::function<eng::Color()> current,
                              std::function<void(eng::Color)> set) {
        box->add_child(UIFactory::get_button_color_selector(
            text, text, COLOR_PROMPT_TEXT, palette(), [] { return SELECTOR_DEFAULT_COLOR; },
            std::move(current),
            [set = std::move(set), re_parse](eng::Color chosen) {
                set(chosen);
                // Follows the setter for the same reason as with the font size: the preview reads
                // the colours from the service.
                re_parse();
            }));
    };
    selector(
        "menu_accessibility_textoptions_color_default", [access] { return access->get_font_color_default(); },
        [access](eng::Color c) { access->set_font_color_default(c); });
    selector(
        "menu_accessibility_textoptions_color_highlight",
        [access] { return access->get_font_color_highlight(); },
        [access](eng::Color c) { access->set_font_color_highlight(c); });
    // Ownership of the box passes to the section here; the box variable is empty afterwards.
    section->add_element(std::move(box));
    // The preview does nothing while it is outside a tree, so its first parsing waits until the
    // box has been handed to the section.
    re_parse_preview();

    // The key repeats the section's own, but it is looked up within that section and so names a
    // level below it.
    MenuAggregator* effects = section->get_aggregator({"TextOptions"});
    effects->set_info("menu_accessibility_textoptions_tags", "");
    for (std::string_view effect : TEXT_EFFECTS) {
        const std::string tag(effect);
        effects->add_element(UIFactory::get_check_box(
            EFFECT_TEXT_PREFIX + tag,
            eng::Callable<void(bool)>::bind(this,
                                            [access, tag, re_parse](bool on) {
                                                // The service records removed tags while the box
                                                // shows kept ones, so the value is inverted here and
                                                // in the initial state. Ticking "wave" sets its
                                                // removed flag to false.
                                                access->set_bbcode_removed_tag(tag, !on);
                                                re_parse();
                                            }),
            !access->get_bbcode_removed_tag(tag)));
    }
}

void AccessibilityManager::update_enabled_controls() {
    const eng::Accessibility& access = service();
    // One flag per slider row, in the order of the handles. With interface speech on and dialogue
    // speech off this is true, true, false, false, and the last two rows disappear.
    const bool shown[] = {access.get_tts_enabled(), access.get_tts_enabled(),
                          access.get_tts_dialogues_enabled(), access.get_tts_dialogues_enabled()};
    // A handle is empty before the page is built or after its row was freed; such rows are
    // skipped.
    for (std::size_t i = 0; i < _speech_sliders.size(); ++i)
        if (eng::Control* row = _speech_sliders[i].get()) row->set_visible(shown[i]);
    if (eng::Control* box = _high_contrast_box.get()) box->set_visible(access.get_high_contrast_enabled());
}

void AccessibilityManager::restore() {
    // The reset comes first, because the rebuilt rows read their starting values from the service.
    service().reset_all_settings();
    // Sets the voice language again after the reset, which may bring up the voices prompt once
    // more.
    apply_locale(current_locale());
    PauseMenu* menu = Menu::instance.get();
    if (!menu) return;
    // Rows read the service only when they are made, so the old ones are thrown away instead of
    // updated. Without this step build_pages would add a second set beside them.
    menu->get_aggregator({"Access"})->delete_all_elements_and_subs();
    build_pages();
}

// ---------------------------------------------------------------------------------------------------------
// Following the service

void AccessibilityManager::recolor_group(const std::string& id) {
    // A group without a button, for instance while no page exists, is passed over.
    const auto found = _group_buttons.find(id);
    if (found == _group_buttons.end()) return;
    if (ExtendedButton* button = found->second.get())
        button->set_button_icon_fixed_color(service().high_contrast_controller()->get_group_color(id));
}

void AccessibilityManager::recolor_groups() {
    // Looks up each colour again through recolor_group; the map itself is not changed during the
    // loop.
    for (const auto& [id, button] : _group_buttons) recolor_group(id);
}

void AccessibilityManager::re_parse_preview() {
    // Does nothing until a page has been built, so language changes may call it at any time.
    if (AccessibilityTextPreview* preview = _preview.get()) preview->re_parse();
}

AccessibilityTextPreview* AccessibilityManager::get_text_preview() const {
    return _preview.get();
}

ExtendedButton* AccessibilityManager::get_group_button(const std::string& id) const {
    // Uses find because indexing would add an empty entry for an unknown id.
    const auto found = _group_buttons.find(id);
    return found == _group_buttons.end() ? nullptr : found->second.get();
}
