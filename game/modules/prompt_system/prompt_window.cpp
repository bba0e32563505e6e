/*
 * Builds prompt windows in code and takes each from opening to its one answer. The `new_prompt`
 * functions rely on `open`, which puts a window under the tree's root with an empty button
 * container; they then fill that container and end with `finish_opening`, which shows the texts
 * and starts the opening animation. Buttons lead to `report`, which runs the caller's callback
 * once, then closes and frees the window. Check boxes store their id in `_selected_id` instead,
 * and the close button reports it. The colour prompt is an advanced prompt made of custom entries.
 */
#include "game/modules/prompt_system/prompt_window.h"

#include <cctype>

#include "engine/access/accessibility.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/io/os.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button_group.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/h_separator.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_separator.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/ui/themes/menu_themes.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

// These paths start at the window and must match the node names given in `build_scene`: `open`
// finds the backdrop by the first, and the fade animates the panel by the second.
constexpr std::string_view BACKDROP = "Backdrop";
constexpr std::string_view PANEL = "Backdrop/Center/Panel";
constexpr eng::Color BACKDROP_COLOR(0.0f, 0.0f, 0.0f, 0.55f);
constexpr float TEXT_WIDTH = 520.0f;
constexpr int COLUMN_SEPARATION = 16;
constexpr float PREVIEW_SIZE = 64.0f;
constexpr int PALETTE_COLUMNS = 6;
// Must stay above zero, because the colour prompt reads a reported value of zero or less as
// leaving without a choice.
constexpr int CONFIRM_ID = 1;

// Makes the node tree that SCENE_PATH stands for. Each node is owned by its parent, and the
// window's members point at the ones that the other methods fill or animate.
std::unique_ptr<eng::Node> build_scene() {
    auto window = std::make_unique<PromptWindow>();
    window->set_name("PromptWindow");
    window->set_layer(PromptWindow::PROMPT_LAYER);
    // Prompts answer in menus, which run while the game is paused.
    window->set_process_mode(eng::Node::ProcessMode::Always);
    // The backdrop takes every touch: nothing below a prompt reacts while it is open.
    auto* backdrop = window->add_new<eng::ColorRect>(BACKDROP, BACKDROP_COLOR);
    backdrop->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    backdrop->set_mouse_filter(eng::Control::MouseFilter::Stop);
    auto* center = backdrop->add_new<eng::CenterContainer>("Center");
    center->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* panel = center->add_new<eng::PanelContainer>("Panel");
    // The opening and closing grow and shrink the panel about its middle.
    panel->resized.connect(panel, [panel] { panel->set_pivot_offset(panel->get_size() * 0.5f); });
    auto* column = panel->add_new<eng::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", COLUMN_SEPARATION);
    auto* title = column->add_new<eng::Label>("Title", "");
    title->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    title->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    auto* text = column->add_new<eng::RichTextLabel>("Text", "");
    text->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    text->set_fit_content(true);
    text->set_custom_minimum_size(eng::Vector2(TEXT_WIDTH, 0.0f));
    auto* buttons = column->add_new<eng::VBoxContainer>("Buttons");

    auto* sw = window->add_new<Switch_Oning_Offing_AnimationPlayer>("Switch");
    SwitchAnimations::add_control_fade(*sw, std::string(PANEL));

    window->sfx_on = std::make_shared<eng::SoundEvent>("PLAY_UI_PROMPT_OPEN");
    window->sfx_off = std::make_shared<eng::SoundEvent>("PLAY_UI_PROMPT_CLOSE");
    window->switch_animation = sw;
    window->label_title = title;
    window->label_text = text;
    window->button_container = buttons;
    return window;
}

// Without an event or an audio manager the prompt stays silent and otherwise works the same.
void post(const std::shared_ptr<eng::SoundEvent>& event) {
    if (!event) return;
    if (AudioManager* audio = AudioManager::instance.get()) event->post(audio);
}

// Stops the pointer reaching `control` and every control below it.
void ignore_pointer(eng::Node& node) {
    // A node that is no control is left as it is, but its children are still visited, so controls
    // nested below it are reached.
    if (auto* control = dynamic_cast<eng::Control*>(&node))
        control->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    for (eng::Node* child : node.get_children()) ignore_pointer(*child);
}

bool is_web_link(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::shared_ptr<eng::Texture2D> icon_at(std::string_view path) {
    return eng::load<eng::Texture2D>(path);
}

}  // namespace

// Makes brackets show as characters instead of starting a tag: "[b]" becomes "[lb]b[rb]". The
// single pass over the input matters, since replacing in two rounds would escape the brackets of
// the tags just inserted.
std::string PromptWindow::escape_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[')
            out += "[lb]";
        else if (c == ']')
            out += "[rb]";
        else
            out += c;
    }
    return out;
}

// Each button reports its index in `button_text_array`, so the first one reports 0. Without a
// scene tree the result is null and the callback is not run.
PromptWindow* PromptWindow::new_prompt(const std::string& title, const std::string& text, Callback callback,
                                       const std::vector<std::string>& button_text_array, bool allow_exit) {
    PromptWindow* window = open(title, text, allow_exit);
    if (!window) return nullptr;
    window->_callback = std::move(callback);
    eng::BoxContainer* container = window->button_container.get();
    for (std::size_t i = 0; i < button_text_array.size(); ++i) {
        window->_entries.push_back(PromptEntry::CreateButton(button_text_array[i], int(i)));
        const int index = int(i);
        container->add_child(
            UIFactory::get_button(button_text_array[i], [window, index] { window->report(index); }));
    }
    if (allow_exit) {
        // The separator divides the buttons from the close button, so it is left out when there
        // are no buttons.
        if (!button_text_array.empty()) window->add_separator(*container);
        window->add_close_button();
    }
    window->finish_opening();
    return window;
}

// The callback receives the pressed button's `entry_id`, while `button_value_updated_callback`
// runs at each check box choice with the prompt still open.
PromptWindow* PromptWindow::new_prompt_advanced(const std::string& title, const std::string& text,
                                                Callback callback, std::vector<PromptEntry> entry_array,
                                                bool allow_exit, Callback button_value_updated_callback) {
    PromptWindow* window = open(title, text, allow_exit);
    if (!window) return nullptr;
    window->_callback = std::move(callback);
    window->build_entries(std::move(entry_array), std::move(button_value_updated_callback));
    if (allow_exit) {
        window->add_separator(*window->button_container.get());
        window->add_close_button();
    }
    window->finish_opening();
    return window;
}

PromptWindow* PromptWindow::new_prompt_color(const std::string& title, const std::string& text,
                                             ColorCallback color_selected_callback,
                                             const std::vector<eng::Color>& palette, eng::Color current,
                                             eng::Color default_color) {
    auto preview = std::make_unique<eng::ColorRect>(current);
    preview->set_custom_minimum_size(eng::Vector2(PREVIEW_SIZE, PREVIEW_SIZE));
    // Moving a unique_ptr hands on the same object, so this pointer and `picker` stay good while
    // their owners move into the entries and then into the window.
    eng::ColorRect* swatch = preview.get();

    auto column = std::make_unique<eng::VBoxContainer>();
    column->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    auto* picker = column->add_new<eng::ColorPicker>();
    picker->set_pick_color(current);
    picker->color_changed.connect(swatch, [swatch](eng::Color colour) { swatch->set_color(colour); });
    // Sets the swatch as well as the picker, so the preview doesn't depend on the picker
    // signalling a change made from code.
    const auto set_colour = [picker, swatch](eng::Color colour) {
        picker->set_pick_color(colour);
        swatch->set_color(colour);
    };
    // The press handler outlives this function, so it holds its own copies of `set_colour` and
    // `colour`. The outer lambda may capture by reference because it is called only while this
    // function runs.
    const auto colour_button = [&](std::string label, eng::Color colour) {
        std::unique_ptr<ExtendedButton> button = UIFactory::get_button(
            std::move(label), [set_colour, colour] { set_colour(colour); }, false,
            icon_at(ICON_COLOR_PALETTE));
        button->set_button_icon_fixed_color(colour);
        return button;
    };
    column->add_child(colour_button("menu_select_color_default", default_color));
    auto* grid = column->add_new<eng::GridContainer>();
    grid->set_columns(PALETTE_COLUMNS);
    for (eng::Color colour : palette) {
        std::unique_ptr<ExtendedButton> button = colour_button("", colour);
        button->set_h_size_flags(eng::Control::SIZE_FILL);
        grid->add_child(std::move(button));
    }

    std::vector<PromptEntry> entries;
    // Entries are placed in this order: the picker with its palette, a separator, the preview,
    // then the confirm button.
    entries.push_back(PromptEntry::CreateCustom(std::move(column)));
    entries.emplace_back(PromptEntry::EntryStyle::Separator);
    entries.push_back(PromptEntry::CreateCustom(std::move(preview)));
    entries.push_back(PromptEntry::CreateButton("menu_confirm", CONFIRM_ID));
    // The picker lives in the window, which outlives every report.
    return new_prompt_advanced(
        title, text,
        [picker, current, callback = std::move(color_selected_callback)](int value) {
            // Confirming reports 1 and passes the picker's colour at that moment; a value of zero
            // or less passes back `current`. The caller's callback therefore gets a colour either
            // way.
            if (callback) callback(value <= 0 ? current : picker->get_pick_color());
        },
        std::move(entries), true);
}

// The shared first half of opening: the window is in the tree afterwards, but its texts are unset
// and its switch not yet turned on. Callers must add their buttons and then call `finish_opening`.
PromptWindow* PromptWindow::open(const std::string& title, const std::string& text, bool allow_exit) {
    eng::SceneTree* tree = eng::SceneTree::get_main();
    if (!tree) {
        eng::push_error("[PromptWindow] No scene tree to open \"" + title + "\" in");
        return nullptr;
    }
    std::unique_ptr<PromptWindow> made =
        eng::load<eng::PackedScene>(SCENE_PATH)->instantiate_as<PromptWindow>();
    // The contrast setting is read here, at opening, and the theme is in place before the window
    // enters the tree.
    if (eng::HighContrastController* contrast = eng::Accessibility::of(*tree).high_contrast_controller())
        if (auto* backdrop = dynamic_cast<eng::Control*>(made->get_node_or_null(BACKDROP)))
            backdrop->set_theme(MenuThemes::theme_for(contrast->get_enabled()));
    // The root owns the window from here on, and the callers get a plain pointer that is good
    // until the window is freed after its report.
    PromptWindow* window = tree->get_root()->add_child(std::move(made));
    window->_title = title;
    window->_text = text;
    window->_allow_exit = allow_exit;
    if (eng::RichTextLabel* label = window->label_text.get())
        label->meta_clicked.connect(window, [window](const std::string& meta) { window->open_link(meta); });
    eng::TranslationServer::locale_changed.connect(window,
                                                   [window](const std::string&) { window->show_texts(); });
    eng::BoxContainer* container = window->button_container.get();
    for (eng::Node* child : container->get_children()) container->remove_child(child);
    return window;
}

// Comes last in opening, so that the panel already holds its buttons and texts when the animation
// starts.
void PromptWindow::finish_opening() {
    show_texts();
    if (Switch_Oning_Offing_AnimationPlayer* sw = switch_animation.get()) sw->set_switch(true);
    post(sfx_on);
}

// Also runs at each locale change. The title goes to its label as given, while the text is
// translated here, so it would keep the old language without a new call.
void PromptWindow::show_texts() {
    if (eng::Label* title = label_title.get()) title->set_text(_title);
    if (eng::RichTextLabel* text = label_text.get()) text->set_text(eng::tr(_text));
}

// Walks the entries once with a stack of open boxes. For example HBoxBegin, ButtonGood, ButtonBad,
// BoxEnd, ButtonGood puts two buttons side by side and the third below them.
void PromptWindow::build_entries(std::vector<PromptEntry> entries, Callback value_updated) {
    using Style = PromptEntry::EntryStyle;
    // Entries go into the innermost open box.
    std::vector<eng::Container*> parents = {button_container.get()};
    for (const PromptEntry& entry : entries) {
        eng::Container& parent = *parents.back();
        // Copied out so that the handlers below hold the number itself and no reference to the
        // entry.
        const int id = entry.entry_id;
        switch (entry.style) {
            case Style::ButtonGood:
            case Style::ButtonBad: {
                auto* button = parent.add_child(UIFactory::get_button(
                    entry.text, [this, id] { report(id); }, entry.style == Style::ButtonBad, entry.icon));
                button->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
                break;
            }
            case Style::ButtonCheck: {
                // Made at the first check box and shared by the later ones, so the boxes exclude
                // each other even when they stand in different containers.
                if (!_radio_group) _radio_group = std::make_shared<eng::ButtonGroup>();
                std::unique_ptr<ExtendedCheckBox> check =
                    UIFactory::get_check_box(entry.text, {}, entry.toggled);
                check->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
                if (entry.icon) check->set_text_alignment(eng::HorizontalAlignment::Left);
                check->set_icon(entry.icon);
                check->set_button_group(_radio_group);
                // Moving the choice from id 3 to id 5 turns one box off and another on; the off
                // signal is dropped, so the change counts once and `_selected_id` becomes 5. Once
                // the prompt has reported, changes are ignored.
                check->toggled.connect(this, [this, id, value_updated](bool on) {
                    if (!on || _reported) return;
                    _selected_id = id;
                    if (value_updated) value_updated(id);
                });
                parent.add_child(std::move(check));
                break;
            }
            case Style::HBoxBegin:
            case Style::VBoxBegin: {
                // The two branches give different pointer types; casting one to the base lets the
                // other convert to it.
                eng::BoxContainer* box =
                    entry.style == Style::VBoxBegin
                        ? static_cast<eng::BoxContainer*>(parent.add_new<eng::VBoxContainer>())
                        : parent.add_new<eng::HBoxContainer>();
                box->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
                parents.push_back(box);
                break;
            }
            case Style::BoxEnd:
                // The bottom entry, the window's own container, is kept even when there are more
                // ends than begins, so `parents.back()` is always valid. A box left open simply
                // runs to the end of the list.
                if (parents.size() > 1) parents.pop_back();
                break;
            case Style::Separator:
                add_separator(parent);
                break;
            case Style::Custom:
                // Takes the control out of the shared holder, so a second prompt built from a copy
                // of this entry finds it empty and places nothing.
                if (entry.custom && entry.custom->control) parent.add_child(std::move(entry.custom->control));
                break;
        }
    }
    // Moved after the loop, which still reads the entries. The holders of custom entries are empty
    // by now.
    _entries = std::move(entries);
}

void PromptWindow::add_separator(eng::Container& parent) {
    // A row needs an upright line between its items, and a column needs a level one.
    if (dynamic_cast<eng::HBoxContainer*>(&parent))
        parent.add_new<eng::VSeparator>();
    else
        parent.add_new<eng::HSeparator>();
}

void PromptWindow::add_close_button() {
    // `_selected_id` is read at the press, not when the button is made, so closing after choosing
    // the box with id 3 reports 3.
    std::unique_ptr<ExtendedButton> close = UIFactory::get_button(
        "", [this] { report(_selected_id); }, false, icon_at(ICON_CLOSE));
    close->set_name("Close");
    close->set_h_size_flags(eng::Control::SIZE_SHRINK_CENTER);
    button_container.get()->add_child(std::move(close));
}

void PromptWindow::open_link(const std::string& meta) {
    // The link goes to the operating system, which could also open files or other programs, so
    // anything but a web address is logged and dropped.
    if (!is_web_link(meta)) {
        eng::push_warning("[PromptWindow] Not opening a link that is not http or https: " + meta);
        return;
    }
    eng::OS::shell_open(meta);
}

// Every answer, the close button's included, ends here, and the first one wins.
void PromptWindow::report(int value) {
    if (_reported) return;
    // Set before the callback runs, so a report made from inside the callback returns at once.
    _reported = true;
    // The callback may free this window. The weak pointer shows that afterwards, and then no
    // member may be touched.
    eng::Weak<PromptWindow> self(this);
    if (_callback) _callback(value);
    if (!self.get()) return;
    // The window stays visible while it fades out, so its buttons are made deaf to the pointer for
    // that time.
    if (eng::BoxContainer* container = button_container.get()) ignore_pointer(*container);
    eng::print(eng::str("BUTTON PRESSED: ", value));
    if (Switch_Oning_Offing_AnimationPlayer* sw = switch_animation.get()) {
        // Connected before the switch is turned off, so the window is freed even if the switch
        // finishes at once.
        sw->turned_off.connect(this, [this] { queue_free(); });
        sw->set_switch(false);
    } else {
        // With no animation to wait for, the window can go straight away.
        queue_free();
    }
    post(sfx_off);
}

// Ties SCENE_PATH to `build_scene` during static initialization, which lets `open` load the window
// by path like any other scene.
const eng::SceneRegistration registration{PromptWindow::SCENE_PATH, build_scene};
