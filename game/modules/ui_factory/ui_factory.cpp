/*
 * Builds preconfigured widgets and connects the caller's callbacks to them. Widgets are returned
 * through owning pointers, so the caller holds them until they are added to a tree; a slider row
 * is owned through `PARENT`, and its other members refer to nodes inside it. The callables for
 * buttons, check boxes and pairs are tested once, before connecting, while a slider's is tested at
 * each change. Sliders share one stored time, which limits how often their sound plays.
 */
#include "game/modules/ui_factory/ui_factory.h"

#include "engine/access/accessibility.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/vbox_container.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/systems/audio_sonvex/audio_manager.h"

namespace {

constexpr int SLIDER_ROW_SEPARATION = 20;
constexpr int SLIDER_COLUMN_SEPARATION = 5;
constexpr float SLIDER_ICON_SIZE = 120.0f;

}  // namespace

std::optional<std::uint64_t> UIFactory::_last_slider_sound_msec;

namespace {

// Sets the ids alone and leaves the sound events empty. A caller can replace the ids on the
// returned widget.
template <class Widget>
void give_default_sounds(Widget& widget) {
    widget.sfx_id_press = UIFactory::DEFAULT_SFX_BUTTON_PRESS;
    widget.sfx_id_untoggle = UIFactory::DEFAULT_SFX_BUTTON_UNTOGLE;
}

}  // namespace

std::unique_ptr<ExtendedButton> UIFactory::get_button(std::string text, eng::Callable<void()> pressed,
                                                      bool magenta, std::shared_ptr<eng::Texture2D> icon) {
    auto button = std::make_unique<ExtendedButton>(std::move(text));
    give_default_sounds(*button);
    button->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    button->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    // The icon has to be tested before the next line moves it away, after which the pointer is
    // null.
    if (icon) button->set_text_alignment(eng::HorizontalAlignment::Left);
    button->set_icon(std::move(icon));
    if (magenta) button->set_theme_type_variation("button_magenta");
    // With an empty callable nothing is connected. Otherwise the callable moves into the handler
    // and lives as long as the connection.
    if (pressed.is_valid())
        button->pressed.connect(button.get(), [pressed = std::move(pressed)] { pressed.call(); });
    return button;
}

std::unique_ptr<ExtendedCheckBox> UIFactory::get_check_box(std::string text,
                                                           eng::Callable<void(bool)> toggled,
                                                           bool button_pressed_default) {
    auto check = std::make_unique<ExtendedCheckBox>(std::move(text));
    give_default_sounds(*check);
    // The starting state is set without a signal and before the callback is connected, so the
    // callback hears of later changes only.
    check->set_pressed_no_signal(button_pressed_default);
    if (toggled.is_valid())
        check->toggled.connect(check.get(), [toggled = std::move(toggled)](bool on) { toggled.call(on); });
    return check;
}

std::unique_ptr<ExtendedLabel> UIFactory::get_label(std::string text, bool autorap_and_expand,
                                                    bool centered) {
    auto label = std::make_unique<ExtendedLabel>(std::move(text));
    if (centered) label->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    // Wrapping and expanding go together, so that the text breaks at the width the container gives
    // the label.
    if (autorap_and_expand) {
        label->set_autowrap_mode(eng::AutowrapMode::WordSmart);
        label->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    }
    return label;
}

std::unique_ptr<ButtonLabelPair> UIFactory::get_button_label_pair(std::string button_text,
                                                                  std::string label_text,
                                                                  eng::Callable<void()> pressed_callable) {
    // The pair has no button or label until it enters the tree. The texts are therefore stored in
    // it for later, and the callback listens to the pair's own `pressed` instead of the button's.
    auto pair = std::make_unique<ButtonLabelPair>();
    pair->set_button_text(std::move(button_text));
    pair->set_label_text(std::move(label_text));
    if (pressed_callable.is_valid())
        pair->pressed.connect(pair.get(), [pressed = std::move(pressed_callable)] { pressed.call(); });
    return pair;
}

SLIDER_COMBO_CONTROLS UIFactory::get_slider_combo(std::string id, SliderCallback callback,
                                                  std::shared_ptr<eng::Texture2D> icon_texture,
                                                  double default_value, double step, int tick_count,
                                                  double max_value, double min_value) {
    SLIDER_COMBO_CONTROLS row;
    row.PARENT = std::make_unique<eng::HBoxContainer>();
    row.PARENT->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    row.PARENT->set_v_size_flags(eng::Control::SIZE_SHRINK_BEGIN);
    row.PARENT->add_theme_constant_override("separation", SLIDER_ROW_SEPARATION);

    row.ICON = row.PARENT->add_new<eng::TextureRect>();
    row.ICON->set_v_size_flags(eng::Control::SIZE_FILL);
    row.ICON->set_h_size_flags(eng::Control::SIZE_SHRINK_BEGIN);
    row.ICON->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    row.ICON->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    row.ICON->set_custom_minimum_size(eng::Vector2(SLIDER_ICON_SIZE, SLIDER_ICON_SIZE));
    // Visibility is decided before the texture is moved on the next line; in the reverse order the
    // pointer would be null and the icon would always be hidden.
    row.ICON->set_visible(icon_texture != nullptr);
    row.ICON->set_texture(std::move(icon_texture));

    auto* column = row.PARENT->add_new<eng::VBoxContainer>();
    column->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    column->set_v_size_flags(eng::Control::SIZE_SHRINK_CENTER);
    column->set_alignment(eng::BoxContainer::Alignment::Center);
    column->add_theme_constant_override("separation", SLIDER_COLUMN_SEPARATION);
    row.LABEL = column->add_child(get_label(std::move(id), true, false));

    eng::HSlider* slider = column->add_new<eng::HSlider>();
    row.SLIDER = slider;
    slider->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    slider->set_min(min_value);
    slider->set_max(max_value);
    slider->set_step(step);
    slider->set_ticks(tick_count);
    slider->set_use_rounded_values(false);
    // Connected after the limits and the step are set, so setting them does not reach the
    // callback. Each later change is reported, while the sound is limited in `_play_slider_sound`.
    slider->value_changed.connect(slider, [callback = std::move(callback)](double value) {
        if (callback.is_valid()) callback.call(value);
        _play_slider_sound();
    });
    // The value is spoken when a drag ends, not at each change, so a drag gives one number instead
    // of a stream. The tree is taken to exist, since a drag needs a slider that is in one.
    slider->drag_ended.connect(slider, [slider] {
        eng::Accessibility::of(*slider->get_tree()).tts_speak(eng::num_to_string(slider->get_value()));
    });
    // Comes last so that the value meets the final limits and step, and without a signal, so that
    // building the row neither calls the callback nor plays the sound.
    slider->set_value_no_signal(default_value);
    return row;
}

// The stored time is empty at first, so the first change sounds. With an interval of 50, a sound
// at 1000 would silence changes up to and including 1050, and one at 1051 would sound. Silenced
// changes leave the time alone, so a long drag keeps sounding at intervals instead of falling
// silent until it stops.
void UIFactory::_play_slider_sound() {
    const std::uint64_t now = eng::Time::ticks_msec();
    if (_last_slider_sound_msec && now - *_last_slider_sound_msec <= SLIDER_SOUND_INTERVAL_MSEC) return;
    _last_slider_sound_msec = now;
    if (AudioManager* audio = AudioManager::instance.get())
        audio->post_one_shot_event(ZK::EVENTS::PLAY_UI_SLIDER_CHANGED);
}

std::unique_ptr<ExtendedButton> UIFactory::get_button_color_selector(
    std::string button_text, std::string prompt_title, std::string prompt_text,
    std::vector<eng::Color> colors_palette, ColorGetter color_default_getter,
    ColorGetter color_current_getter, ColorSetter color_onselected_setter) {
    // No callback is passed here, because the handler needs a pointer to the button, which exists
    // only after this call.
    std::unique_ptr<ExtendedButton> button = get_button(
        std::move(button_text), {}, false, eng::load<eng::Texture2D>(PromptWindow::ICON_COLOR_PALETTE));
    // The getter is called while building, so it must be callable already and whatever it reads
    // must be ready.
    button->set_button_icon_fixed_color(color_current_getter());
    ExtendedButton* selector = button.get();
    // The handler copies the texts, the palette and the callbacks, since the parameters are gone
    // by the time of a press. The current and default colours are read anew at each press, so the
    // prompt opens with the present values.
    button->pressed.connect(selector, [=] {
        // The prompt can outlast the button, so its callback holds a weak pointer and checks it
        // before recolouring the icon.
        eng::Weak<ExtendedButton> alive(selector);
        PromptWindow::new_prompt_color(
            prompt_title, prompt_text,
            [=](eng::Color chosen) {
                // The choice is stored even if the button is gone. The icon then takes its colour
                // from the getter, not from `chosen`, so it shows what the setter really kept; the
                // setter must therefore run first.
                color_onselected_setter(chosen);
                if (ExtendedButton* still = alive.get())
                    still->set_button_icon_fixed_color(color_current_getter());
            },
            colors_palette, color_current_getter(), color_default_getter());
    });
    return button;
}
