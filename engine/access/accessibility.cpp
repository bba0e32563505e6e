/*
 * Keeps the player's accessibility settings and applies them to speech, high contrast and rich
 * text. Setters limit a value where it has a range, keep it and write the whole settings text
 * through a save callback, which exists only after initialisation. From then on a controller owns
 * the high-contrast part, and its change signal triggers the saving. Speech goes through a
 * replaceable backend, with a voice chosen again whenever the backend or the language changes.
 * Rich text is rewritten on request from the current font size, colours and removed tags.
 */
#include "engine/access/accessibility.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/access/bbcode.h"
#include "engine/access/silent_tts_backend.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace eng {

namespace {

// Interface speech keeps the voice's own pitch.
constexpr float kInterfacePitch = 0.5f;

// "pt_BR" and "PT-br" both become "pt-br".
std::string language_tag(std::string_view locale) {
    std::string tag;
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which a plain char can hold.
    for (char c : locale)
        tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}

// "pt-br" gives "pt". Without a dash find() returns npos and the whole tag comes back. The result
// is a view into the argument, which has to outlive it.
std::string_view primary(std::string_view tag) {
    return tag.substr(0, tag.find('-'));
}

// Accepts bare lowercase names such as "font_size". An empty text, "/b" or "color=red" is refused,
// so a removed tag is always stored as a name without slash or argument.
bool is_tag_name(std::string_view tag) {
    return !tag.empty() && std::all_of(tag.begin(), tag.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The alpha digits are written only for a colour that is not fully opaque.
std::string color_tag(Color color) {
    return "[color=#" + color.to_html(color.a < 1.0f) + "]";
}

// Rounds to the nearest whole size, halves away from zero: 15 * 1.5 = 22.5 becomes 23.
int scaled_size(double size, float ratio) {
    return static_cast<int>(std::lround(size * ratio));
}

}  // namespace

// Starts with the silent backend, so _tts is never null and the speech methods need no check for
// it.
Accessibility::Accessibility(SceneTree&) : _tts(std::make_unique<SilentTtsBackend>()) {
    pick_voice();
}

Accessibility::~Accessibility() = default;

Accessibility& Accessibility::get() {
    SceneTree* tree = SceneTree::get_main();
    assert(tree && "the accessibility service needs a scene tree");
    return of(*tree);
}

Accessibility& Accessibility::of(SceneTree& tree) {
    return tree.service<Accessibility>();
}

void Accessibility::set_tts_backend(std::unique_ptr<TtsBackend> backend) {
    assert(backend);
    _tts = std::move(backend);
    // Voice ids belong to a backend, so the old choice is dropped and the kept language is looked
    // up among the new voices.
    pick_voice();
}

void Accessibility::initialize(const Object* owner, SaveFunction save, LoadFunction load) {
    if (is_initialized()) {
        push_error("[ACCESSIBILITY] The service is initialised once only");
        return;
    }
    assert(save && load);
    _save = Callable<void(const std::string&)>::bind(owner, std::move(save), "save");
    Callable<std::string()> reader = Callable<std::string()>::bind(owner, std::move(load), "load");
    // Replaces all settings, including those set before this call. If the reader is not valid, an
    // empty text is parsed instead.
    _settings = AccessibilitySettings::from_text(reader.is_valid() ? reader.call() : std::string());
    _controller = std::make_unique<HighContrastController>(_settings.high_contrast);
    // Connected after the controller has its loaded values, so from here on the signal reports
    // later changes.
    _controller->changed.connect(_controller.get(), [this] { store(); });
}

// Does nothing before initialisation, during a reset or when the save callback is no longer valid;
// the settings in memory still change in those cases.
void Accessibility::store() {
    if (_storing_paused || !_controller || !_save.is_valid()) return;
    _save.call(get_settings().to_text());
}

AccessibilitySettings Accessibility::get_settings() const {
    AccessibilitySettings settings = _settings;
    // Once the controller exists, the copy in _settings is no longer updated by the high-contrast
    // setters, so the current values are merged in here. store() relies on this.
    settings.high_contrast = high_contrast();
    return settings;
}

const HighContrastSettings& Accessibility::high_contrast() const {
    return _controller ? _controller->get_settings() : _settings.high_contrast;
}

// ---------------------------------------------------------------- speech

void Accessibility::pick_voice() {
    _voices = _tts->get_voices();
    _voice.reset();
    const std::string wanted = language_tag(_voice_language);
    // The lowest priority number wins, and the strict comparison keeps the first of equals. The
    // result points into _voices, so it is copied before that list can change.
    auto best = [&](auto matches) {
        const TtsVoice* found = nullptr;
        for (const TtsVoice& v : _voices)
            if (matches(v) && (!found || v.priority < found->priority)) found = &v;
        return found;
    };
    const TtsVoice* found = best([&](const TtsVoice& v) { return v.language == wanted; });
    if (!found) found = best([&](const TtsVoice& v) { return primary(v.language) == primary(wanted); });
    if (found) _voice = *found;
}

Accessibility::TTS_VOICES_STATE Accessibility::voices_state() const {
    // Checked first: with both kinds of speech off, missing voices are not reported as a problem.
    if (!_settings.tts_enabled && !_settings.tts_dialogues_enabled)
        return TTS_VOICES_STATE::VOICES_NOT_REQUESTED;
    if (_voices.empty()) return TTS_VOICES_STATE::ERROR_NO_VOICES_IN_SYSTEM;
    if (!_voice) return TTS_VOICES_STATE::WARNING_NO_VOICES_IN_LANGUAGE;
    return TTS_VOICES_STATE::SUCCESS_VOICES_AVAILABLE;
}

Accessibility::TTS_VOICES_STATE Accessibility::set_tts_voice_language(std::string_view locale) {
    _voice_language = std::string(locale);
    pick_voice();
    return voices_state();
}

bool Accessibility::tts_speak(std::string_view text) {
    if (!_settings.tts_enabled || !_voice || text.empty()) return false;
    TtsUtterance utterance;
    utterance.text = std::string(text);
    utterance.voice = _voice->id;
    utterance.speed = _settings.tts_speed;
    utterance.volume = _settings.tts_volume;
    utterance.pitch = kInterfacePitch;
    // The pointer moves from control to control faster than their texts can be read out.
    utterance.interrupt = true;
    return _tts->speak(utterance);
}

bool Accessibility::tts_speak_dialogue(std::string_view text, bool interrupt, float speed_scale, float pitch,
                                       std::uint32_t voice_type) {
    // Dialogue has its own switch, speed and volume, independent of interface speech. False means
    // that nothing was sent to the backend.
    if (!_settings.tts_dialogues_enabled || !_voice || text.empty()) return false;
    TtsUtterance utterance;
    utterance.text = std::string(text);
    utterance.voice = _voice->id;
    utterance.variant = voice_type;
    // The scale multiplies the player's setting: 1.5 with a scale of 0.8 gives 1.2. A negative
    // scale counts as 0.
    utterance.speed = _settings.tts_dialogue_speed * std::max(0.0f, speed_scale);
    utterance.volume = _settings.tts_dialogue_volume;
    utterance.pitch = std::clamp(pitch, 0.0f, 1.0f);
    utterance.interrupt = interrupt;
    return _tts->speak(utterance);
}

Accessibility::TTS_VOICES_STATE Accessibility::set_tts_enabled(bool enabled) {
    _settings.tts_enabled = enabled;
    // Interface and dialogue speech share one backend, and stop() acts on that backend as a whole.
    if (!enabled) _tts->stop();
    store();
    return voices_state();
}

Accessibility::TTS_VOICES_STATE Accessibility::set_tts_dialogues_enabled(bool enabled) {
    _settings.tts_dialogues_enabled = enabled;
    if (!enabled) _tts->stop();
    store();
    return voices_state();
}

void Accessibility::set_tts_speed(float speed) {
    // Limited before it is stored, so the saved text holds a value within the range.
    _settings.tts_speed =
        std::clamp(speed, AccessibilitySettings::SPEED_MIN, AccessibilitySettings::SPEED_MAX);
    store();
}

void Accessibility::set_tts_volume(float volume) {
    _settings.tts_volume = std::clamp(volume, 0.0f, 1.0f);
    store();
}

void Accessibility::set_tts_dialogue_speed(float speed) {
    _settings.tts_dialogue_speed =
        std::clamp(speed, AccessibilitySettings::SPEED_MIN, AccessibilitySettings::SPEED_MAX);
    store();
}

void Accessibility::set_tts_dialogue_volume(float volume) {
    _settings.tts_dialogue_volume = std::clamp(volume, 0.0f, 1.0f);
    store();
}

// ---------------------------------------------------------------- high contrast

void Accessibility::set_high_contrast_enabled(bool enabled) {
    // No store() in either branch: the controller's change signal does the saving, and without a
    // controller there is no save callback yet.
    if (_controller)
        _controller->set_enabled(enabled);
    else
        _settings.high_contrast.enabled = enabled;
}

void Accessibility::set_high_contrast_background_visibility(float visibility) {
    if (_controller)
        _controller->set_background_visibility(visibility);
    else
        _settings.high_contrast.background_visibility = std::clamp(visibility, 0.0f, 1.0f);
}

void Accessibility::set_high_contrast_group_color(std::string_view id, Color color) {
    if (_controller) {
        _controller->set_group_color(id, color);
        return;
    }
    // Changes only groups that are already listed; an unknown name is reported and not added.
    for (auto& [name, current] : _settings.high_contrast.group_colors) {
        if (name == id) {
            current = color;
            return;
        }
    }
    push_error(str("[HIGH CONTRAST] Unknown colour group: ", id));
}

// ---------------------------------------------------------------- text

void Accessibility::set_font_size_ratio(float ratio) {
    _settings.font_size_ratio =
        std::clamp(ratio, AccessibilitySettings::FONT_RATIO_MIN, AccessibilitySettings::FONT_RATIO_MAX);
    store();
}

void Accessibility::set_font_color_default(Color color) {
    _settings.font_color_default = color;
    store();
}

void Accessibility::set_font_color_highlight(Color color) {
    _settings.font_color_highlight = color;
    store();
}

bool Accessibility::get_bbcode_removed_tag(std::string_view tag) const {
    const auto& tags = _settings.bbcode_removed_tags;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void Accessibility::set_bbcode_removed_tag(std::string_view tag, bool removed) {
    if (!is_tag_name(tag)) {
        push_error(str("[ACCESSIBILITY] Not a rich-text tag name: \"", tag, "\""));
        return;
    }
    // Skips needless saving and keeps each name in the list at most once.
    if (removed == get_bbcode_removed_tag(tag)) return;
    auto& tags = _settings.bbcode_removed_tags;
    if (removed)
        tags.emplace_back(tag);
    else
        std::erase(tags, tag);
    store();
}

std::string Accessibility::parse_bbcode(std::string_view text, int font_size) const {
    const float ratio = _settings.font_size_ratio;
    std::string body = rewrite_bbcode(text, [&](const BbcodeTag& tag) -> std::string {
        // Tested before the closing check, so a closing tag of a removed name goes as well and no
        // half of a pair is left.
        if (get_bbcode_removed_tag(tag.name)) return {};
        if (tag.closing) return std::string(tag.text);
        // Whatever colour the text asks for, the player's highlight colour replaces it. The
        // closing tag is kept, so the pair still matches.
        if (tag.name == "color") return color_tag(_settings.font_color_highlight);
        if (tag.name == "font_size") {
            double size = 0.0;
            auto [end, ec] =
                std::from_chars(tag.argument.data(), tag.argument.data() + tag.argument.size(), size);
            // The whole argument has to be a number: "24" is scaled, while "24px" stops early and
            // the tag stays as written.
            if (ec == std::errc() && end == tag.argument.data() + tag.argument.size())
                return str("[font_size=", scaled_size(size, ratio), "]");
        }
        return std::string(tag.text);
    });
    // Wraps the result in the default size and colour, closed in reverse order. With a size of 16
    // and a ratio of 1.5 the text starts with [font_size=24].
    return str("[font_size=", scaled_size(font_size, ratio), "]", color_tag(_settings.font_color_default),
               body, "[/color][/font_size]");
}

// ---------------------------------------------------------------- reset

void Accessibility::reset_all_settings() {
    _tts->stop();
    const AccessibilitySettings defaults;
    _settings = defaults;
    if (_controller) {
        // The controller's signals would store once per change; the whole reset is stored once below.
        _storing_paused = true;
        // The controller keeps its own settings, so replacing _settings alone would leave high
        // contrast as it was.
        _controller->apply_settings(defaults.high_contrast);
        _storing_paused = false;
    }
    // Has to come after the pause is lifted, or store() would return without saving.
    store();
}

}  // namespace eng
