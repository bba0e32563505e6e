#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/access/accessibility_settings.h"
#include "engine/access/high_contrast_controller.h"
#include "engine/access/tts_backend.h"
#include "engine/core/callable.h"
#include "engine/math/color.h"
#include "engine/scene/tree_service.h"

namespace eng {

class SceneTree;

/// The accessibility service: speech of interface text and dialogue, the high-contrast controller, and text
/// size, colours and effects for rich text. Its settings are one text that the game stores for it through
/// the functions given to `initialize`; every change is stored at once. Headless runs and tests keep the
/// silent speech back-end it starts with.
class Accessibility : public TreeService {
public:
    /// What a speech request found about the voices.
    enum class TTS_VOICES_STATE {
        VOICES_NOT_REQUESTED,           ///< Speech is off, so no voice is needed.
        SUCCESS_VOICES_AVAILABLE,       ///< A voice speaks the current language.
        WARNING_NO_VOICES_IN_LANGUAGE,  ///< Voices exist, none for the current language.
        ERROR_NO_VOICES_IN_SYSTEM,      ///< The machine has no voice at all.
    };
    /// Stores the settings text.
    using SaveFunction = std::function<void(const std::string&)>;
    /// Reads the stored settings text ("" when none).
    using LoadFunction = std::function<std::string()>;

    explicit Accessibility(SceneTree& tree);
    ~Accessibility() override;

    /// The service of the running game's tree.
    static Accessibility& get();
    /// The service of `tree`.
    static Accessibility& of(SceneTree& tree);

    /// Replaces the speech back-end and picks the voice of the current language from its voices.
    void set_tts_backend(std::unique_ptr<TtsBackend> backend);
    /// The speech back-end.
    TtsBackend& get_tts_backend() const { return *_tts; }

    /// Reads the stored settings through `load` and stores every later change through `save`; both stop
    /// when `owner` is gone. Builds the high-contrast controller. Once only.
    void initialize(const Object* owner, SaveFunction save, LoadFunction load);
    /// Whether `initialize` has run.
    bool is_initialized() const { return _controller != nullptr; }
    /// The high-contrast controller; null before `initialize`.
    HighContrastController* high_contrast_controller() const { return _controller.get(); }

    /// Speaks interface text (cutting what was being said); whether it spoke.
    bool tts_speak(std::string_view text);
    /// Speaks a dialogue line with the speaker's pitch (0 to 1) and voice type (0 for the plain voice,
    /// others pick a timbre of it); `speed_scale` multiplies the dialogue speed. Whether it spoke.
    bool tts_speak_dialogue(std::string_view text, bool interrupt, float speed_scale, float pitch,
                            std::uint32_t voice_type);

    /// Whether interface text is spoken.
    bool get_tts_enabled() const { return _settings.tts_enabled; }
    /// Switches interface speech; answers whether a voice serves it.
    TTS_VOICES_STATE set_tts_enabled(bool enabled);
    /// Whether dialogue lines are spoken.
    bool get_tts_dialogues_enabled() const { return _settings.tts_dialogues_enabled; }
    /// Switches dialogue speech; answers whether a voice serves it.
    TTS_VOICES_STATE set_tts_dialogues_enabled(bool enabled);
    /// The interface speech rate (clamped to 0.25..3.25; volumes to 0..1).
    float get_tts_speed() const { return _settings.tts_speed; }
    /// Sets the interface speech rate.
    void set_tts_speed(float speed);
    /// The interface speech volume.
    float get_tts_volume() const { return _settings.tts_volume; }
    /// Sets the interface speech volume.
    void set_tts_volume(float volume);
    /// The dialogue speech rate (clamped to 0.25..3.25; volumes to 0..1).
    float get_tts_dialogue_speed() const { return _settings.tts_dialogue_speed; }
    /// Sets the dialogue speech rate.
    void set_tts_dialogue_speed(float speed);
    /// The dialogue speech volume.
    float get_tts_dialogue_volume() const { return _settings.tts_dialogue_volume; }
    /// Sets the dialogue speech volume.
    void set_tts_dialogue_volume(float volume);
    /// Chooses the voice for a locale ("pt_BR", "en"): the same language and region, else the same language.
    TTS_VOICES_STATE set_tts_voice_language(std::string_view locale);
    /// The locale last given to `set_tts_voice_language` ("en" before).
    const std::string& get_tts_voice_language() const { return _voice_language; }

    /// High contrast on or off.
    bool get_high_contrast_enabled() const { return high_contrast().enabled; }
    /// Switches high contrast.
    void set_high_contrast_enabled(bool enabled);
    /// How much of the scenery shows in high contrast, 0 to 1.
    float get_high_contrast_background_visibility() const { return high_contrast().background_visibility; }
    /// Sets how much of the scenery shows (clamped to 0..1).
    void set_high_contrast_background_visibility(float visibility);
    /// The colour the hidden scenery takes.
    Color get_high_contrast_background_color() const { return HighContrastController::BACKGROUND_COLOR; }
    /// The colour groups and their colours, in menu order.
    std::vector<std::pair<std::string, Color>> get_high_contrast_groups() const {
        return high_contrast().group_colors;
    }
    /// Sets a group's colour; an error for an unknown group.
    void set_high_contrast_group_color(std::string_view id, Color color);

    /// Text size factor, clamped to 1..1.5.
    float get_font_size_ratio() const { return _settings.font_size_ratio; }
    /// Sets the text size factor.
    void set_font_size_ratio(float ratio);
    /// Colour of plain rich text.
    Color get_font_color_default() const { return _settings.font_color_default; }
    /// Sets the colour of plain rich text.
    void set_font_color_default(Color color);
    /// Colour that highlighted ("[color]") rich text takes.
    Color get_font_color_highlight() const { return _settings.font_color_highlight; }
    /// Sets the colour of highlighted rich text.
    void set_font_color_highlight(Color color);
    /// Whether the text effect `tag` ("wave", "color", "shake") is switched off.
    bool get_bbcode_removed_tag(std::string_view tag) const;
    /// Switches a text effect off (`removed`) or on; an error for a text that is no tag name.
    void set_bbcode_removed_tag(std::string_view tag, bool removed);

    /// Rich text as the player's settings show it: switched-off effects removed, highlights in the
    /// highlight colour, sizes scaled by the size factor, and the whole text at `font_size` times the factor
    /// in the default colour.
    std::string parse_bbcode(std::string_view text, int font_size) const;

    /// Every setting back to its default (and stored).
    void reset_all_settings();
    /// The current settings.
    AccessibilitySettings get_settings() const;

private:
    const HighContrastSettings& high_contrast() const;
    TTS_VOICES_STATE voices_state() const;
    void pick_voice();
    void store();

    std::unique_ptr<TtsBackend> _tts;
    std::vector<TtsVoice> _voices;
    std::optional<TtsVoice> _voice;
    std::string _voice_language = "en";
    AccessibilitySettings _settings;
    std::unique_ptr<HighContrastController> _controller;
    Callable<void(const std::string&)> _save;
    bool _storing_paused = false;
};

}  // namespace eng
