#include "game/modules/prompt_system/prompt_window.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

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

void PromptWindow::_build_controls() {}

void PromptWindow::press_entry(int entry_id) { _answer(entry_id); }

void PromptWindow::toggle_check(int entry_id, bool on) {
    if (!_reacting) return;
    if (on) _selected_id = entry_id;
    else if (_selected_id == entry_id) _selected_id = -1;
    if (_value_updated_callback) _value_updated_callback(_selected_id);
}

void PromptWindow::press_close() { _answer(_selected_id); }

void PromptWindow::_answer(int entry_id) {
    if (!_reacting) return;
    _reacting = false;
    if (_callback) _callback(entry_id);
    queue_free();
}
