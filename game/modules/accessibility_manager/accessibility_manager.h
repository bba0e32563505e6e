#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/access/accessibility.h"
#include "engine/core/object.h"
#include "engine/coro/coro.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "game/elements/colors/kv7_colors.h"

class AccessibilityTextPreview;
class ExtendedButton;
class GameSave;
class MenuAggregator;

/// Connects the accessibility service to the settings document and to the pause menu, a node of the
/// start-up that lives for the whole run and the service's only initialiser. Once the settings document
/// has loaded it hands the service a way to store and read its settings, keeps the speech voice in the
/// current language (telling the player when no voice speaks it), and builds the accessibility page:
/// interface and dialogue speech with speed and volume, high contrast with the background's visibility and
/// a colour per group, text size, text colours and text effects with a live preview, and a button that
/// restores every setting. The values all live in the service.
class AccessibilityManager : public eng::Clones<AccessibilityManager, eng::Node> {
public:
    /// Settings key of the service's settings text.
    static constexpr const char* SAVE_SETTINGS = "ACCESSIBILITY.SETTINGS";
    /// Icon of the accessibility page.
    static constexpr std::string_view ICON_ACCESSIBILITY = "res://elements/icons/icon_accessibility";
    /// The text effects the player can switch off, in menu order.
    static constexpr std::array<std::string_view, 3> TEXT_EFFECTS = {"wave", "color", "shake"};
    /// The colours every colour prompt of the page offers, in order.
    static constexpr std::array<eng::Color, 10> COLOR_PALETTE = {KV7Colors::BLACK,
                                                                 KV7Colors::BLUE,
                                                                 KV7Colors::BUTTON_ICON,
                                                                 KV7Colors::GREENISH_BLUE,
                                                                 KV7Colors::GREENISH_BLUE_DARK,
                                                                 KV7Colors::GREENISH_BLUE_MEDIUM,
                                                                 KV7Colors::GREY,
                                                                 KV7Colors::MAGENTA,
                                                                 KV7Colors::MAGENTA_VERY_BRIGHT,
                                                                 KV7Colors::PINK_BRIGHT};
    /// The default the two text colour selectors offer: pure black, not the palette's black.
    static constexpr eng::Color SELECTOR_DEFAULT_COLOR = eng::Color(0, 0, 0);

    AccessibilityManager();

    /// Returns once the service has been initialised and the page built.
    eng::Coro<> await_initialize();
    /// Whether initialisation has finished.
    bool is_initialized() const { return _initialized; }
    /// Shows the speech sliders only while their speech is on, and the high-contrast controls only while
    /// high contrast is on.
    void update_enabled_controls();

    /// The text preview of the page, or null.
    AccessibilityTextPreview* get_text_preview() const;
    /// The colour button of a high-contrast group, or null.
    ExtendedButton* get_group_button(const std::string& id) const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Accessibility& service() const;
    void on_settings(GameSave* save);
    void apply_locale(const std::string& locale);
    void check_voices(eng::Accessibility::TTS_VOICES_STATE state);
    void build_pages();
    void build_speech(MenuAggregator& page);
    void build_high_contrast(MenuAggregator& page);
    void build_text_options(MenuAggregator& page);
    void restore();
    void recolor_group(const std::string& id);
    void recolor_groups();
    void re_parse_preview();

    eng::Weak<GameSave> _save;
    bool _initialized = false;
    // The rows of interface speed and volume, then of dialogue speed and volume.
    std::array<eng::Weak<eng::Control>, 4> _speech_sliders;
    eng::Weak<eng::Control> _high_contrast_box;
    eng::Weak<AccessibilityTextPreview> _preview;
    std::map<std::string, eng::Weak<ExtendedButton>> _group_buttons;
};
