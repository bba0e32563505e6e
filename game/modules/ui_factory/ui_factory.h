#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "engine/audio/sound_bank.h"
#include "engine/core/callable.h"
#include "engine/math/color.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/modules/ui_factory/button_label_pair.h"
#include "game/modules/ui_factory/extended_button.h"
#include "game/modules/ui_factory/extended_check_box.h"
#include "game/modules/ui_factory/extended_label.h"

namespace eng {
class Texture2D;
}

/// The parts of a slider row: the row, to add to a menu section, owns the others.
struct SLIDER_COMBO_CONTROLS {
    std::unique_ptr<eng::HBoxContainer> PARENT;  ///< the whole row
    eng::TextureRect* ICON = nullptr;            ///< the icon, hidden without a texture
    eng::Label* LABEL = nullptr;                 ///< the label over the slider
    eng::HSlider* SLIDER = nullptr;              ///< the slider
};

/// Builds the interface's controls with the game's defaults. Each builder answers a new control that is
/// not placed anywhere yet.
class UIFactory {
public:
    /// Receives a slider's new value.
    using SliderCallback = eng::Callable<void(double)>;
    /// Gives a colour.
    using ColorGetter = std::function<eng::Color()>;
    /// Takes a colour.
    using ColorSetter = std::function<void(eng::Color)>;

    /// The press sound of every button and check box made here.
    static constexpr eng::SoundId DEFAULT_SFX_BUTTON_PRESS = ZK::EVENTS::PLAY_UI_BUTTON_PRESSED;
    /// The sound of every check box made here when it is turned off.
    static constexpr eng::SoundId DEFAULT_SFX_BUTTON_UNTOGLE = ZK::EVENTS::PLAY_UI_BUTTON_UNTOGGLED;

    /// Real-time milliseconds that must pass between two slider sounds, across every slider.
    static constexpr std::uint64_t SLIDER_SOUND_INTERVAL_MSEC = 50;

    /// A speaking button of `text` (a translation key) with the default sounds and word wrapping, expanding
    /// sideways; `pressed` is called on every press when valid; `magenta` gives the "button_magenta"
    /// look; with an icon the text is aligned left.
    static std::unique_ptr<ExtendedButton> get_button(std::string text = "",
                                                      eng::Callable<void()> pressed = {},
                                                      bool magenta = false,
                                                      std::shared_ptr<eng::Texture2D> icon = nullptr);
    /// A speaking check box of `text` with the default sounds, set to `button_pressed_default` without a
    /// signal; `toggled` gets the new state on every toggle when valid.
    static std::unique_ptr<ExtendedCheckBox> get_check_box(std::string text = "",
                                                           eng::Callable<void(bool)> toggled = {},
                                                           bool button_pressed_default = false);
    /// A speaking label of `text` (a translation key): wrapping between words and expanding sideways when
    /// `autorap_and_expand`, its text centred when `centered`.
    static std::unique_ptr<ExtendedLabel> get_label(std::string text = "", bool autorap_and_expand = true,
                                                    bool centered = true);
    /// A button-label row with both texts; its `pressed` calls `pressed_callable` when valid.
    static std::unique_ptr<ButtonLabelPair> get_button_label_pair(
        std::string button_text = "", std::string label_text = "",
        eng::Callable<void()> pressed_callable = {});
    /// A row of an icon and, under a label of the key `id`, a slider from `min_value` to `max_value` in
    /// steps of `step` with `tick_count` ticks, placed at `default_value` without calling `callback`.
    /// Every change calls `callback` with the value and plays the slider sound, at most once per
    /// `SLIDER_SOUND_INTERVAL_MSEC`; the value is spoken when a drag ends.
    static SLIDER_COMBO_CONTROLS get_slider_combo(std::string id, SliderCallback callback,
                                                  std::shared_ptr<eng::Texture2D> icon_texture,
                                                  double default_value = 50, double step = 5.0,
                                                  int tick_count = 5, double max_value = 100,
                                                  double min_value = 0);

    /// A button whose colour icon shows the current colour; a press opens the colour prompt with `palette`,
    /// the current and the default colour, and a reported colour goes to `color_onselected_setter` before
    /// the icon is redrawn in the current colour.
    static std::unique_ptr<ExtendedButton> get_button_color_selector(
        std::string button_text, std::string prompt_title, std::string prompt_text,
        std::vector<eng::Color> colors_palette, ColorGetter color_default_getter,
        ColorGetter color_current_getter, ColorSetter color_onselected_setter);

private:
    static void _play_slider_sound();

    static std::optional<std::uint64_t> _last_slider_sound_msec;
};
