/*
 * Keeps the current graphics quality, stores it in the settings document and applies it to the
 * frame cap, the physics stepping and the renderer. Start-up registers the instance and asks the
 * save manager for the settings; `load_settings` then adds the pause menu row and applies the
 * stored quality. The row opens a prompt whose choices go through the same `set_quality`. The
 * document handle doubles as the sign of being initialized, and without it no quality can be set.
 * Nodes that depend on the quality ask `should_be_enabled` and listen to `any_settings_changed`.
 */
#include "game/modules/graphic_settings/graphic_settings_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/render/display_server.h"
#include "engine/render/render_service.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/ui_factory.h"

namespace {

constexpr const char* LOG_PREFIX = "[GRAPHIC SETTINGS MANAGER] ";
constexpr const char* ERROR_PREFIX = "[GRAPHIC SETTINGS MANAGER - ERROR] ";
// Quality values are used as indexes into `quality_options`, so the valid numbers run from 0 to
// one below this count.
constexpr int QUALITY_COUNT = int(GraphicSettingsManager::quality_options.size());
// Physics steps allowed in one frame at and below, and at and above, these rates.
constexpr int LOW_RATE = 30;
constexpr int LOW_RATE_STEPS = 5;
constexpr int HIGH_RATE = 60;
constexpr int HIGH_RATE_STEPS = 8;

void log_line(std::string_view line) {
    eng::print(eng::str(LOG_PREFIX, line));
}

}  // namespace

eng::Weak<GraphicSettingsManager> GraphicSettingsManager::instance;

// ---------------------------------------------------------------------------------------------------------
// Start-up

eng::Coro<> GraphicSettingsManager::await_initialize() {
    // The first instance wins: a later one frees itself and leaves the registered one untouched.
    if (GraphicSettingsManager* other = instance.get(); other && other != this) {
        eng::push_error(eng::str(ERROR_PREFIX, "There was already an instance set! Will queue free"));
        queue_free();
        co_return;
    }
    instance = this;
    log_line("Initializing");
    SaveManager* saves = SaveManager::instance.get();
    if (!saves) {
        eng::push_warning(eng::str(LOG_PREFIX, "No save manager: the quality stays Ultra"));
        // Returns without a document, so `get_initialized` stays false and `set_quality` refuses
        // every change.
        co_return;
    }
    // The settings may arrive after this node has been freed, so the callback holds it weakly.
    eng::Weak<GraphicSettingsManager> self(this);
    saves->use_settings([self](GameSave* save) {
        // `load_settings` runs through without waiting, so by the time the loop below sees the
        // document, the stored quality has been applied as well.
        if (GraphicSettingsManager* manager = self.get(); manager && save) manager->load_settings(save);
    });
    while (!get_initialized()) co_await eng::next_frame();
    log_line("Initialized");
}

bool GraphicSettingsManager::get_initialized() const {
    // The handle is weak: the answer turns false again if the document is freed.
    return _save.get() != nullptr;
}

void GraphicSettingsManager::_process(double) {
    // Without a pause menu there is nothing to rebuild: the row waits for one.
    GameSave* save = _save.get();
    // Covers both a menu that appears only after the settings were loaded and a row that has since
    // been freed. While the row exists this costs three checks a frame at most.
    if (!save || _row.get() || !Menu::instance.get()) return;
    log_line("WILL RE-INIT");
    // Builds the row anew and applies the stored quality again, so listeners of
    // `any_settings_changed` are called once more.
    load_settings(save);
}

void GraphicSettingsManager::load_settings(GameSave* save) {
    log_line("Loading settings from save");
    // Has to come first, since `set_quality` below does nothing without a document.
    _save = save;
    if (PauseMenu* menu = Menu::instance.get()) {
        std::unique_ptr<ButtonLabelPair> row = UIFactory::get_button_label_pair(
            "menu_graphics_quality", "Not initialized yet",
            eng::Callable<void()>(this, &GraphicSettingsManager::show_quality_prompt));
        row->set_icon(eng::load<eng::Texture2D>(ICON_QUALITY));
        MenuAggregator* section = menu->get_aggregator({"General", "Graphics"});
        section->set_info("", "");
        // The cast relies on `add_element` returning the very row it was given.
        _row = static_cast<ButtonLabelPair*>(section->add_element(std::move(row)));
    }
    // Comes after the row is made, so that the placeholder label is replaced by the name of the
    // quality.
    set_quality(read_stored_quality(*save));
    log_line("Settings loaded, and menu ready");
}

GraphicSettingsManager::Quality GraphicSettingsManager::read_stored_quality(GameSave& save) const {
    // No stored value is the normal case of a first start, so it gives no warning.
    if (!save.has_data(SAVE_QUALITY)) return Quality::Ultra;
    const eng::Variant stored = save.get_json_parsed_data(SAVE_QUALITY);
    const double number = stored.is_number() ? stored.as_float() : -1.0;
    // The range is tested before the conversion, because turning a double too large for an int
    // into one is undefined. The text "2" becomes `Quality(2)`; "2.5", "-1" and text that is not a
    // number, held as -1.0, are turned down.
    if (number >= 0 && number < QUALITY_COUNT && number == std::trunc(number)) return Quality(int(number));
    // Anything else would look up no option; Ultra is what a first start gets, and it is stored again.
    eng::push_warning(eng::str(LOG_PREFIX, "The stored quality '", save.get_data(SAVE_QUALITY),
                               "' is no quality; using Ultra"));
    return Quality::Ultra;
}

// ---------------------------------------------------------------------------------------------------------
// Applying a quality

int GraphicSettingsManager::frame_rate_cap(Quality quality) {
    switch (quality) {
        case Quality::Ultra:
            return 0;
        case Quality::High:
            return 60;
        case Quality::Mid:
        case Quality::Low:
            // Mid and Low share this cap; what separates them is in `render_quality`, where Low
            // has no shadows and fewer lights.
            return 30;
    }
    return 0;
}

eng::RenderQuality GraphicSettingsManager::render_quality(Quality quality) {
    // Shadow map side, shadow distance and most lights in a view, best quality first.
    constexpr int SHADOW_SIZES[] = {2048, 2048, 1024, 1024};
    constexpr float SHADOW_DISTANCES[] = {60.0f, 45.0f, 30.0f, 30.0f};
    constexpr int MAX_LIGHTS[] = {eng::RenderQuality::MAX_LIGHTS, 16, 8, 4};
    // The value indexes all three tables, so a new quality needs an entry in each, in the order of
    // the enum. Index 1, for example, gives a shadow size of 2048, a distance of 45 and 16 lights.
    // There is no range check here; `set_quality` makes one before it calls.
    const int i = int(quality);
    eng::RenderQuality render;
    render.shadows = quality != Quality::Low;
    render.shadow_size = SHADOW_SIZES[i];
    render.shadow_distance = SHADOW_DISTANCES[i];
    render.max_lights = MAX_LIGHTS[i];
    render.glow_blur = quality == Quality::Ultra || quality == Quality::High;
    return render;
}

int GraphicSettingsManager::physics_rate(Quality) {
    // The same at every quality, so `set_quality` always arrives at 8 steps a frame.
    return 60;
}

int GraphicSettingsManager::max_physics_steps(int ticks_per_second) {
    if (ticks_per_second <= LOW_RATE) return LOW_RATE_STEPS;
    if (ticks_per_second >= HIGH_RATE) return HIGH_RATE_STEPS;
    // The cast keeps this from being an integer division, which would give 0 for every rate
    // between the two limits. At 45 steps a second t is 0.5, the result 6.5, and rounding makes it
    // 7.
    const double t = double(ticks_per_second - LOW_RATE) / (HIGH_RATE - LOW_RATE);
    return int(std::lround(LOW_RATE_STEPS + t * (HIGH_RATE_STEPS - LOW_RATE_STEPS)));
}

void GraphicSettingsManager::set_quality(Quality val) {
    const int number = int(val);
    log_line(eng::str("Will set quality: ", number));
    GameSave* save = _save.get();
    if (!save) {
        eng::push_error(eng::str(ERROR_PREFIX, "Setting quality before initialized! Will do nothing"));
        return;
    }
    // Guards the lookups by number below, in `quality_options` and in the tables of
    // `render_quality`.
    if (number < 0 || number >= QUALITY_COUNT) {
        eng::push_error(eng::str(ERROR_PREFIX, "There is no quality ", number, "! Will do nothing"));
        return;
    }
    _quality = val;
    // Stored as plain digits, which `read_stored_quality` parses as a number. Applying the value
    // just loaded changes nothing in the document and so does not mark it dirty.
    save->set_data(SAVE_QUALITY, std::to_string(number));
    if (ButtonLabelPair* row = _row.get()) row->set_label_text(std::string(quality_options[number]));
    eng::DisplayServer::get().set_max_fps(frame_rate_cap(val));
    // Outside a tree the physics and render settings are skipped, while the stored value and the
    // frame cap still take effect.
    if (eng::SceneTree* tree = get_tree()) {
        const int rate = physics_rate(val);
        tree->set_physics_ticks_per_second(rate);
        tree->set_max_physics_steps_per_frame(max_physics_steps(rate));
        eng::RenderService::of(*tree).set_quality(render_quality(val));
    }
    // Emitted last, so that listeners find the new quality in `get_quality` and everything above
    // already applied.
    any_settings_changed.emit();
    log_line("New quality set and emited");
}

ButtonLabelPair* GraphicSettingsManager::get_quality_row() const {
    return _row.get();
}

void GraphicSettingsManager::show_quality_prompt() {
    std::vector<PromptEntry> entries;
    // Each entry's id is its quality number, and the entry of the current quality is the one
    // marked.
    for (int i = 0; i < QUALITY_COUNT; ++i)
        entries.push_back(
            PromptEntry::CreateButton(std::string(quality_options[i]), i, false, true, i == int(_quality)));
    entries.emplace_back(PromptEntry::EntryStyle::Separator);
    entries.push_back(PromptEntry::CreateButton("menu_confirm", -1, true));
    eng::Weak<GraphicSettingsManager> self(this);
    // Confirming only closes it: every check has applied its quality already.
    PromptWindow::new_prompt_advanced("menu_graphics_quality", "menu_graphics_quality_description", nullptr,
                                      std::move(entries), false, [self](int id) {
                                          GraphicSettingsManager* manager = self.get();
                                          // The confirm button's id of -1 fails this test, as does
                                          // a manager that was freed while the prompt was open.
                                          if (manager && id >= 0 && id < QUALITY_COUNT)
                                              manager->set_quality(Quality(id));
                                      });
}

// ---------------------------------------------------------------------------------------------------------
// Questions

bool GraphicSettingsManager::should_be_enabled(const std::vector<Quality>& conditions_in, bool negated,
                                               SpecialQualityCondition special_quality_condition) {
    const GraphicSettingsManager* manager = instance.get();
    // Without a manager everything is enabled, whatever the conditions say.
    if (!manager) return true;
    // A special question is answered on its own: the list and the negation play no part in it.
    switch (special_quality_condition) {
        case SpecialQualityCondition::ParticlesEnabled:
            return manager->get_particles_enabled();
        case SpecialQualityCondition::WindEnabled:
            return manager->get_wind_feedback_enabled();
        case SpecialQualityCondition::None:
            break;
    }
    const bool listed =
        std::find(conditions_in.begin(), conditions_in.end(), manager->get_quality()) != conditions_in.end();
    // With only Low listed and negation on, Low gives true != true and is disabled, while High
    // gives false != true and is enabled. An empty list therefore enables every quality when
    // negated and none otherwise.
    return listed != negated;
}
