#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"
#include "game/modules/game_save_system/once_a_second.h"

/// A save document: a named map of text keys to text values, read from storage and written to it whole,
/// as compact JSON with the keys in ascending order, through the file manager. Changes only mark it dirty;
/// the save manager writes it at its save points.
class GameSave : public eng::Clones<GameSave, eng::Node> {
public:
    /// Whether writes handed to storage are still unanswered.
    bool is_saving() const { return _is_saving > 0; }
    /// Whether a load waits for storage.
    bool is_loading() const { return _is_loading; }
    /// Whether a load has succeeded.
    bool is_data_ready() const { return _is_data_ready; }
    /// Whether the map holds changes not yet handed to storage.
    bool is_dirty() const { return _is_dirty; }
    /// Whether no key is stored (false, with an error, before the document is ready).
    bool is_empty() const;
    /// The document's name, also its file name.
    const std::string& get_file_name() const { return _filename; }
    /// Whether `key` is stored (false, with an error, before the document is ready).
    bool has_data(const std::string& key) const;
    /// The text stored under `key`, or `default_value` (the empty text, with an error, before ready).
    std::string get_data(const std::string& key, const std::string& default_value = "") const;
    /// `get_data` read as JSON: the empty text as it is, text that is not JSON as nil.
    eng::Variant get_json_parsed_data(const std::string& key, const std::string& default_value = "") const;
    /// Stores `value` under `key`; a new or changed value marks the document dirty.
    void set_data(const std::string& key, const std::string& value, bool avoid_log = false);
    /// Empties the document and writes it at once.
    void clear_save();
    /// Loads the document again under its own name.
    void reload();
    /// Loads the document `name` (writing this one first when it is dirty).
    eng::Coro<> load_from_file(std::string name);
    /// Hands the whole document to storage under `target` (its own name when empty) when it is ready,
    /// not loading and dirty.
    void save_to_file(const std::string& target = "");

    /// The stored form of a map: one compact JSON object of strings, keys in ascending order.
    static std::string to_stored_form(const std::map<std::string, std::string>& data);
    /// Reads a stored form into `data`: an empty or blank text is an empty document. False, with the
    /// reason in `error`, for text that is not a JSON object of strings.
    static bool from_stored_form(const std::string& text, std::map<std::string, std::string>& data,
                                 std::string& error);

    /// Emitted at the start of every load request, also of one that is refused.
    eng::Signal<> loading_started;
    /// Emitted when a load has succeeded.
    eng::Signal<> loading_finished;
    /// Emitted when `clear_save` has emptied the document, before it is written.
    eng::Signal<> cleared;

private:
    void _on_load_success(const std::string& text);
    void _keep_damaged(const std::string& text, const std::string& why);
    void _on_damaged_kept(const std::string& why, const std::string& kept_as);
    void _become_ready();
    void _on_load_failure(const std::string& error);
    void _on_save_success();
    void _on_save_failure(const std::string& error);
    void _log(const std::string& line) const;
    void _log_state(const char* state) const;

    std::string _filename;
    std::map<std::string, std::string> _data;
    bool _is_data_ready = false;
    bool _is_dirty = false;
    bool _is_loading = false;
    int _is_saving = 0;
    OnceASecond _waiting_log;
};
