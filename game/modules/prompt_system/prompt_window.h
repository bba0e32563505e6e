#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/modules/prompt_system/prompt_entry.h"

/// A modal window above everything: a title, a text, a row of buttons and an optional close button. Any
/// button reports its id to the callback once, then the window closes itself.
class PromptWindow : public eng::Clones<PromptWindow, eng::Node> {
public:
    /// Receives the chosen entry id (the close button reports the checked entry, or -1).
    using Callback = std::function<void(int)>;

    /// Opens a prompt with one button per text (button i reports i).
    static PromptWindow* new_prompt(const std::string& title, const std::string& text,
                                    Callback callback = nullptr,
                                    const std::vector<std::string>& button_texts = {},
                                    bool allow_exit = true);
    /// Opens a prompt built from entries in order: buttons report their id, check boxes select theirs.
    static PromptWindow* new_prompt_advanced(const std::string& title, const std::string& text,
                                             Callback callback = nullptr,
                                             std::vector<PromptEntry> entries = {}, bool allow_exit = true,
                                             Callback value_updated_callback = nullptr);

    /// The title shown.
    const std::string& get_title() const { return _title; }
    /// The text shown.
    const std::string& get_text() const { return _text; }
    /// The entries, in order.
    const std::vector<PromptEntry>& get_entries() const { return _entries; }
    /// Whether the window has a close button.
    bool has_close_button() const { return _allow_exit; }
    /// The id of the checked entry, or -1.
    int get_selected_id() const { return _selected_id; }

    /// What pressing the button of entry `entry_id` does.
    void press_entry(int entry_id);
    /// What toggling the check box of entry `entry_id` does.
    void toggle_check(int entry_id, bool on);
    /// What pressing the close button does.
    void press_close();

private:
    static PromptWindow* _open(std::unique_ptr<PromptWindow> window);
    void _build_controls();
    void _answer(int entry_id);

    std::string _title;
    std::string _text;
    std::vector<PromptEntry> _entries;
    bool _allow_exit = true;
    int _selected_id = -1;
    bool _reacting = true;
    Callback _callback;
    Callback _value_updated_callback;
};
