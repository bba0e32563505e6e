#include "game/modules/prompt_system/prompt_window.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/button_group.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/center_container.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/vbox_container.h"

namespace {

// Prompts stand above every other layer of the interface.
constexpr int PROMPT_LAYER = 128;
constexpr float TEXT_WIDTH = 520.0f;

}  // namespace

PromptWindow* PromptWindow::new_prompt(const std::string& title, const std::string& text, Callback callback,
                                       const std::vector<std::string>& button_texts, bool allow_exit) {
    std::vector<PromptEntry> entries;
    for (std::size_t i = 0; i < button_texts.size(); ++i)
        entries.push_back(PromptEntry::CreateButton(button_texts[i], int(i)));
    return new_prompt_advanced(title, text, std::move(callback), std::move(entries), allow_exit);
}

PromptWindow* PromptWindow::new_prompt_advanced(const std::string& title, const std::string& text,
                                                Callback callback, std::vector<PromptEntry> entries,
                                                bool allow_exit, Callback value_updated_callback) {
    auto window = std::make_unique<PromptWindow>();
    window->set_name("PromptWindow");
    window->_title = title;
    window->_text = text;
    window->_entries = std::move(entries);
    window->_allow_exit = allow_exit;
    window->_callback = std::move(callback);
    window->_value_updated_callback = std::move(value_updated_callback);
    for (const PromptEntry& entry : window->_entries)
        if (entry.check && entry.toggled) window->_selected_id = entry.entry_id;
    return _open(std::move(window));
}

PromptWindow* PromptWindow::_open(std::unique_ptr<PromptWindow> window) {
    eng::SceneTree* tree = eng::SceneTree::get_main();
    if (!tree) {
        eng::push_error("[PromptWindow] No scene tree to open \"" + window->_title + "\" in");
        return nullptr;
    }
    // Prompts answer in menus, which run while the game is paused.
    window->set_process_mode(ProcessMode::Always);
    window->_build_controls();
    return tree->get_root()->add_child(std::move(window));
}

void PromptWindow::_build_controls() {
    auto* layer = add_new<eng::CanvasLayer>(PROMPT_LAYER);
    // The backdrop takes every touch: nothing below a prompt reacts while it is open.
    auto* backdrop = layer->add_new<eng::CenterContainer>();
    backdrop->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    backdrop->set_mouse_filter(eng::Control::MouseFilter::Stop);
    auto* panel = backdrop->add_new<eng::PanelContainer>();
    auto* column = panel->add_new<eng::VBoxContainer>();

    auto* header = column->add_new<eng::HBoxContainer>();
    auto* title = header->add_new<eng::Label>("Title", _title);
    title->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    if (_allow_exit) {
        auto* close = header->add_new<eng::Button>("Close", "X");
        close->pressed.connect(this, [this]() { press_close(); });
    }
    auto* text = column->add_new<eng::Label>("Text", _text);
    text->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    text->set_custom_minimum_size(eng::Vector2(TEXT_WIDTH, 0.0f));

    auto* buttons = column->add_new<eng::HBoxContainer>();
    auto checks = std::make_shared<eng::ButtonGroup>();
    checks->set_allow_unpress(true);
    // Entries go into the innermost open box.
    std::vector<eng::Container*> boxes = {buttons};
    for (const PromptEntry& entry : _entries) {
        if (entry.style == PromptEntry::EntryStyle::HBoxBegin ||
            entry.style == PromptEntry::EntryStyle::VBoxBegin) {
            eng::BoxContainer* box =
                entry.style == PromptEntry::EntryStyle::VBoxBegin
                    ? static_cast<eng::BoxContainer*>(boxes.back()->add_new<eng::VBoxContainer>())
                    : boxes.back()->add_new<eng::HBoxContainer>();
            box->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
            boxes.push_back(box);
            continue;
        }
        if (entry.style == PromptEntry::EntryStyle::BoxEnd) {
            if (boxes.size() > 1) boxes.pop_back();
            continue;
        }
        auto* button = boxes.back()->add_new<eng::Button>("Entry", entry.text);
        button->set_icon(entry.icon);
        button->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
        const int id = entry.entry_id;
        if (entry.check) {
            button->set_toggle_mode(true);
            button->set_button_group(checks);
            button->set_pressed_no_signal(entry.toggled);
            button->toggled.connect(this, [this, id](bool on) { toggle_check(id, on); });
        } else {
            if (entry.bad_button) button->set_theme_type_variation("button_magenta");
            button->pressed.connect(this, [this, id]() { press_entry(id); });
        }
    }
}

void PromptWindow::press_entry(int entry_id) {
    _answer(entry_id);
}

void PromptWindow::toggle_check(int entry_id, bool on) {
    if (!_reacting) return;
    if (on)
        _selected_id = entry_id;
    else if (_selected_id == entry_id)
        _selected_id = -1;
    if (_value_updated_callback) _value_updated_callback(_selected_id);
}

void PromptWindow::press_close() {
    _answer(_selected_id);
}

void PromptWindow::_answer(int entry_id) {
    if (!_reacting) return;
    _reacting = false;
    if (_callback) _callback(entry_id);
    queue_free();
}
