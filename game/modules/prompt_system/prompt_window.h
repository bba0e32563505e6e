#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_event.h"
#include "engine/math/color.h"
#include "engine/ui/box_container.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/modules/prompt_system/prompt_entry.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

namespace eng {
class ButtonGroup;
}

/// A pop-up above everything else (levels, the heads-up display, the pause menu and earlier prompts): a
/// title, a rich text and buttons. The first press of any of its buttons reports once to the callback;
/// then the window takes no more input, turns its switch off and frees itself once the switch is off.
/// Nothing else closes it: a prompt without buttons and without the close button stays open. It works
/// while the tree is paused, and takes the high-contrast menu theme while high contrast is on.
///
/// The title and text are shown as given and translated at display (again when the locale changes); the
/// text is rich text, so outside text put into it goes through `escape_markup`.
class PromptWindow : public eng::Clones<PromptWindow, eng::CanvasLayer> {
public:
    /// The window's scene.
    static constexpr std::string_view SCENE_PATH = "res://modules/prompt_system/prompt_window";
    /// The colour icon of the colour prompt and of colour selector buttons.
    static constexpr std::string_view ICON_COLOR_PALETTE = "res://elements/icons/icon_hold";
    /// The icon of the close button.
    static constexpr std::string_view ICON_CLOSE = "res://elements/icons/icon_close";
    /// The canvas layer of prompts, above every other layer of the game; newer prompts draw above older.
    static constexpr int PROMPT_LAYER = 128;

    /// Receives the reported number.
    using Callback = std::function<void(int)>;
    /// Receives the colour a colour prompt reports.
    using ColorCallback = std::function<void(eng::Color)>;

    // Set in the scene
    std::shared_ptr<eng::SoundEvent> sfx_on;                          ///< posted on opening, or none
    std::shared_ptr<eng::SoundEvent> sfx_off;                         ///< posted on reporting, or none
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> switch_animation;  ///< opens and closes the window
    eng::Weak<eng::Label> label_title;                                ///< shows the title
    eng::Weak<eng::RichTextLabel> label_text;                         ///< shows the text
    eng::Weak<eng::BoxContainer> button_container;                    ///< holds the buttons

    /// A prompt with one button per text (button i reports i) and, with `allow_exit`, the close button,
    /// which reports -1.
    static PromptWindow* new_prompt(const std::string& title, const std::string& text,
                                    Callback callback = nullptr,
                                    const std::vector<std::string>& button_text_array = {},
                                    bool allow_exit = true);
    /// A prompt built from entries in order; buttons report their id, check boxes select theirs (telling
    /// `button_value_updated_callback` at once), and the close button reports the last id selected while
    /// the window was open, or -1.
    static PromptWindow* new_prompt_advanced(const std::string& title, const std::string& text,
                                             Callback callback = nullptr,
                                             std::vector<PromptEntry> entry_array = {},
                                             bool allow_exit = true,
                                             Callback button_value_updated_callback = nullptr);
    /// A colour prompt: a picker, a default button, a grid of `palette` and a preview; "menu_confirm"
    /// reports the picked colour, the close button reports `current`.
    static PromptWindow* new_prompt_color(const std::string& title, const std::string& text,
                                          ColorCallback color_selected_callback,
                                          const std::vector<eng::Color>& palette, eng::Color current,
                                          eng::Color default_color);

    /// `text` with its square brackets written as rich-text escapes, so that it shows as it stands.
    static std::string escape_markup(std::string_view text);

    /// The title given.
    const std::string& get_title() const { return _title; }
    /// The text given.
    const std::string& get_text() const { return _text; }
    /// The entries the buttons were built from, in order.
    const std::vector<PromptEntry>& get_entries() const { return _entries; }
    /// Whether the window has a close button.
    bool has_close_button() const { return _allow_exit; }
    /// The id selected by the last check box checked while the window was open, or -1.
    int get_selected_id() const { return _selected_id; }
    /// Whether a button has reported.
    bool has_reported() const { return _reported; }

    /// What pressing the button of the entry `entry_id` does.
    void press_entry(int entry_id) { report(entry_id); }
    /// What pressing the close button does.
    void press_close() { report(_selected_id); }

private:
    static PromptWindow* open(const std::string& title, const std::string& text, bool allow_exit);
    void finish_opening();
    void show_texts();
    void build_entries(std::vector<PromptEntry> entries, Callback value_updated);
    void add_separator(eng::Container& parent);
    void add_close_button();
    void open_link(const std::string& meta);
    void report(int value);

    std::string _title;
    std::string _text;
    std::vector<PromptEntry> _entries;
    bool _allow_exit = true;
    int _selected_id = -1;
    bool _reported = false;
    Callback _callback;
    std::shared_ptr<eng::ButtonGroup> _radio_group;
};
