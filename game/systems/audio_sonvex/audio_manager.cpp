/*
 * Runs the sound settings from one table: slider moves and stored values both pass through a
 * setter into `apply`, which brings the field, the sound parameter, the slider and the save
 * document to the same value. `await_initialize` makes the listener and requests the document;
 * once that arrives, `_prepare_options` builds the rows and loads the values. `_process` repeats
 * that step after the rows have been freed and keeps the listener on the main camera. The
 * document, sliders and listener are held weakly, so they can vanish between frames.
 */
#include "game/systems/audio_sonvex/audio_manager.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/sound_engine.h"
#include "engine/core/callable.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/level/level_camera_controller.h"

namespace {

constexpr const char* LISTENER_NAME = "AudioManagerListener";
constexpr const char* GAME_OBJECT_NAME = "AudioManager";
constexpr const char* VOLUME_SECTION_TITLE = "menu_volume_title";
constexpr int VOLUME_SECTION_PRIORITY = 5;
constexpr double SLIDER_MIN = 0.0;
constexpr double SLIDER_MAX = 100.0;

// The stored form of a setting: a whole value keeps one decimal ("100.0"), others their shortest form.
std::string real_number_text(double value) {
    // The cast holds only for values that fit a `long long`. 50 gives "50.0", while 37.5 is not
    // whole and goes to the line below.
    if (value == std::floor(value)) return eng::str(static_cast<long long>(value), ".0");
    return eng::num_to_string(value);
}

// The number that the whole of `text` spells, if it is a finite one.
std::optional<double> parse_finite(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so "50abc" reads as 50 with `stop`
    // short of the end and is refused. "inf" and "nan" parse without an error and need the finite
    // test; empty text fails with an error code.
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// One entry of the settings table. The pointers to members let `apply` and `_prepare_options`
// handle every setting with the same code.
struct AudioManager::Setting {
    const char* log_name;  // as the log line names it
    const char* key;       // in the settings document
    const char* default_text;
    eng::SoundId parameter;
    const char* label;  // translation key of the row
    std::string_view icon;
    double AudioManager::*field;
    eng::Weak<eng::HSlider> AudioManager::*slider;
    void (AudioManager::*setter)(double);
};

// The setters pick their entry by index, so a new order here must be matched in them, or a slider
// would drive another setting.
const AudioManager::Setting AudioManager::SETTINGS[3] = {
    {"VOLUME SFX", SAVE_VOLUME_SFX, "100", _sonvex_id_sfx, "menu_volume_sfx", ICON_SFX,
     &AudioManager::_volume_sfx, &AudioManager::_slider_sfx, &AudioManager::_set_volume_sfx},
    {"VOLUME MUSIC", SAVE_VOLUME_MUSIC, "100", _sonvex_id_music, "menu_volume_music", ICON_MUSIC,
     &AudioManager::_volume_music, &AudioManager::_slider_music, &AudioManager::_set_volume_music},
    {"PANNING", SAVE_PANNING, "50", _sonvex_id_panning, "menu_volume_panning", ICON_PANNING,
     &AudioManager::_panning, &AudioManager::_slider_panning, &AudioManager::_set_panning},
};

AudioManager::AudioManager() {
    set_name("AudioManager");
}

eng::SoundEngine& AudioManager::sound() const {
    return eng::SoundEngine::of(*get_tree());
}

eng::Instance<AudioManager> AudioManager::instance;

void AudioManager::_enter_tree() {
    instance.set(this);
}

void AudioManager::_exit_tree() {
    instance.clear(this);
}

// ---------------------------------------------------------------------------------------------------------
// Start-up

eng::Coro<> AudioManager::await_initialize() {
    eng::SoundEngine& sound = this->sound();
    while (!sound.is_initialized()) co_await eng::next_frame();

    auto* listener = add_new<eng::Node3D>("Listener");
    _listener = listener;
    sound.register_game_object(listener, LISTENER_NAME);
    sound.register_listener(listener);

    for (std::string_view bank : BANKS) sound.load_bank(bank);
    sound.register_game_object(this, GAME_OBJECT_NAME);

    SaveManager* saves = SaveManager::instance.get();
    if (!saves) {
        eng::push_warning("[AUDIO MANAGER] No save manager: the volume settings stay at their defaults");
        co_return;
    }
    // The document may arrive after this manager is gone; the weak reference then turns the late
    // call into nothing.
    eng::Weak<AudioManager> self(this);
    saves->use_settings([self](GameSave* save) {
        if (AudioManager* manager = self.get(); manager && save) manager->_prepare_options(save);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Posting

void AudioManager::post_music_event(eng::SoundId event_id) {
    // The stop goes first: posted afterwards, it would also end the music just started.
    music_stop_all();
    sound().post_event(event_id, this);
}

void AudioManager::music_stop_all() {
    sound().post_event(ZK::EVENTS::MUSIC_STOP, this);
}

void AudioManager::post_one_shot_event(eng::SoundId event_id) {
    sound().post_event(event_id, this);
}

void AudioManager::set_global_rtpc_value(eng::SoundId parameter_id, double value) {
    sound().set_parameter(parameter_id, value);
}

// ---------------------------------------------------------------------------------------------------------
// Settings

void AudioManager::_set_volume_sfx(double val) {
    apply(SETTINGS[0], val);
}

void AudioManager::_set_volume_music(double val) {
    apply(SETTINGS[1], val);
}

void AudioManager::_set_panning(double val) {
    apply(SETTINGS[2], val);
}

void AudioManager::apply(const Setting& setting, double val) {
    this->*setting.field = val;
    eng::print(eng::str("[AUDIO MANAGER] ", setting.log_name, " - ", real_number_text(val),
                        " (id:", setting.parameter, ")"));
    // The sound project maps the sliders' scale itself.
    sound().set_parameter(setting.parameter, val);
    // The slider's callback is the setter that leads here, so a signal would enter `apply` again.
    if (eng::HSlider* slider = (this->*setting.slider).get()) slider->set_value_no_signal(val);
    // Until `_prepare_options` has kept a document, a change reaches the sound engine but is not
    // stored.
    if (GameSave* save = _save.get()) save->set_data(setting.key, real_number_text(val));
}

// Needs a live document in `_save`, which is dereferenced without a check; `_prepare_options` sets
// it before calling this.
double AudioManager::read_stored(const Setting& setting) const {
    const std::string text = _save.get()->get_data(setting.key, setting.default_text);
    std::optional<double> value = parse_finite(text);
    if (!value) {
        // Reading it as 0 would be written back and mute the game for good.
        eng::push_warning(eng::str("[AUDIO MANAGER] ", setting.key, " holds '", text,
                                   "', not a number; using ", setting.default_text));
        // Always yields a number, because each default in the table is a plain one; the
        // dereference below relies on that.
        value = parse_finite(setting.default_text);
    }
    // A stored number outside the sliders' scale is pulled to its nearer end: "140" becomes 100
    // and "-5" becomes 0.
    return std::clamp(*value, SLIDER_MIN, SLIDER_MAX);
}

void AudioManager::_prepare_options(GameSave* save) {
    // Kept before anything else, as `read_stored` and `apply` both reach the document through this
    // member.
    _save = save;
    if (MenuAggregator* menu = Menu::instance.get()) {
        MenuAggregator* section = menu->get_aggregator({"General", "Volume"});
        section->set_info(VOLUME_SECTION_TITLE, "", VOLUME_SECTION_PRIORITY);
        for (const Setting& setting : SETTINGS) {
            SLIDER_COMBO_CONTROLS row =
                UIFactory::get_slider_combo(setting.label, UIFactory::SliderCallback(this, setting.setter),
                                            eng::load<eng::Texture2D>(setting.icon));
            // The section takes over the row, so only a weak reference stays here. `_process`
            // takes the loss of the effects slider as the sign that the rows must be built again.
            this->*setting.slider = row.SLIDER;
            section->add_element(std::move(row.PARENT));
        }
    }
    // Runs after the rows exist so that `apply` can move each slider from the builder's default,
    // and also without a menu, so the sound still gets its values. A stored "30" is read as 30,
    // set on the parameter and the slider, and written back as "30.0".
    for (const Setting& setting : SETTINGS) (this->*setting.setter)(read_stored(setting));
}

// ---------------------------------------------------------------------------------------------------------
// Every frame

void AudioManager::_process(double) {
    // The pause menu may free its rows; they come back with the stored values once a menu is there.
    if (GameSave* save = _save.get(); save && !_slider_sfx.get() && Menu::instance.get())
        _prepare_options(save);
    // Start-up makes the listener only once the middleware is up, so no position is sent before
    // then.
    if (_listener.get()) place_listener();
}

void AudioManager::place_listener() {
    eng::Node3D* listener = _listener.get();
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    // Without a camera the listener rests at the origin.
    const eng::Transform3D transform = camera ? camera->get_global_transform() : eng::Transform3D();
    listener->set_global_transform(transform);
    // An unmoved listener is not sent again. The flag covers the first call: with no camera, the
    // transform would equal the initial `_listener_transform` and the position would never be
    // sent.
    if (_listener_placed && transform == _listener_transform) return;
    sound().set_3d_position(listener, transform);
    _listener_transform = transform;
    _listener_placed = true;
}
