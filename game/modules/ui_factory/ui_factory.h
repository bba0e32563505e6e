#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/callable.h"
#include "engine/ui/button.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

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

    /// Real-time milliseconds that must pass between two slider sounds, across every slider.
    static constexpr std::uint64_t SLIDER_SOUND_INTERVAL_MSEC = 50;

    /// A button of `text` (a translation key) with the interface's press sound and word wrapping, expanding
    /// sideways; `pressed` is called on every press when valid; `magenta` gives the "button_magenta"
    /// look; with an icon the text is aligned left.
    static std::unique_ptr<eng::Button> get_button(std::string text = "", eng::Callable<void()> pressed = {},
                                                   bool magenta = false,
                                                   std::shared_ptr<eng::Texture2D> icon = nullptr);
    /// A label of `text` (a translation key): wrapping between words and expanding sideways when
    /// `autorap_and_expand`, its text centred when `centered`.
    static std::unique_ptr<eng::Label> get_label(std::string text = "", bool autorap_and_expand = true,
                                                 bool centered = true);
    /// A row of an icon and, under a label of the key `id`, a slider from `min_value` to `max_value` in
    /// steps of `step` with `tick_count` ticks, placed at `default_value` without calling `callback`.
    /// Every change calls `callback` with the value and plays the slider sound, at most once per
    /// `SLIDER_SOUND_INTERVAL_MSEC`; the value is spoken when a drag ends.
    static SLIDER_COMBO_CONTROLS get_slider_combo(std::string id, SliderCallback callback,
                                                  std::shared_ptr<eng::Texture2D> icon_texture,
                                                  double default_value = 50, double step = 5.0,
                                                  int tick_count = 5, double max_value = 100,
                                                  double min_value = 0);

private:
    static void _play_slider_sound();

    static std::optional<std::uint64_t> _last_slider_sound_msec;
};
