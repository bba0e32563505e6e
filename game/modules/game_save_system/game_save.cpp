#include "game/modules/game_save_system/game_save.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/io/json.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/prompt_system/prompt_window.h"

namespace {

const char* const NOT_READY = "[GameSave] Using Game Save before it's ready";

const char* flag(bool value) {
    return value ? "true" : "false";
}

bool is_blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Stored form: a flat object of strings, read and written straight through a sorted map, since a slot
// holds thousands of keys and the engine's dictionaries keep insertion order with linear lookups.

std::string GameSave::to_stored_form(const std::map<std::string, std::string>& data) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : data) object[key] = value;
    // Invalid UTF-8 in a value is replaced rather than thrown on: the document must always be writable.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool GameSave::from_stored_form(const std::string& text, std::map<std::string, std::string>& data,
                                std::string& error) {
    data.clear();
    if (is_blank(text)) return true;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // The parser takes a NUL byte for the end of the text and would accept what came before it.
    if (parsed.is_discarded() || text.find('\0') != std::string::npos) {
        error = "The stored text is not valid JSON.";
        return false;
    }
    if (!parsed.is_object()) {
        error = "The stored text is not a JSON object.";
        return false;
    }
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string()) {
            error = "The value of \"" + key + "\" is not a text.";
            data.clear();
            return false;
        }
        data.emplace(key, value.get<std::string>());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Reading and changing values

bool GameSave::is_empty() const {
    if (!_is_data_ready) {
        eng::push_error(NOT_READY);
        return false;
    }
    return _data.empty();
}

bool GameSave::has_data(const std::string& key) const {
    if (!_is_data_ready) {
        eng::push_error(NOT_READY);
        return false;
    }
    return _data.contains(key);
}

std::string GameSave::get_data(const std::string& key, const std::string& default_value) const {
    if (!_is_data_ready) {
        eng::push_error(NOT_READY);
        return "";
    }
    auto it = _data.find(key);
    return it == _data.end() ? default_value : it->second;
}

eng::Variant GameSave::get_json_parsed_data(const std::string& key, const std::string& default_value) const {
    const std::string text = get_data(key, default_value);
    if (text.empty()) return eng::Variant(text);
    return eng::JSON::parse_string(text);
}

void GameSave::set_data(const std::string& key, const std::string& value, bool avoid_log) {
    if (!avoid_log) _log("[GameSave] Setting " + key + " = " + value);
    if (!_is_data_ready) {
        eng::push_error(NOT_READY);
        return;
    }
    auto it = _data.find(key);
    if (it != _data.end() && it->second == value) return;
    if (!avoid_log) _log("[GameSave] Gonna set!");
    if (!_is_dirty) _log("[GameSave] set_data " + _filename + " _is_dirty TRUE (became)");
    _is_dirty = true;
    _data[key] = value;
}

void GameSave::clear_save() {
    _data.clear();
    _log("[GameSave] clear_save " + _filename + " _is_dirty TRUE");
    _is_dirty = true;
    cleared.emit();
    save_to_file();
}

// ---------------------------------------------------------------------------------------------------------
// Loading

void GameSave::reload() {
    eng::start(load_from_file(_filename));
}

eng::Coro<> GameSave::load_from_file(std::string name) {
    _log("[GameSave] load_from_file " + name);
    loading_started.emit();
    if (_is_loading) {
        eng::push_error("[GameSave] Trying to load a file when it's already loading: " + name);
        co_return;
    }
    if (_is_dirty) {
        _log("[GameSave] Trying to load a file over a game save that is dirty: " + name);
        if (!_is_data_ready) {
            // Only a clear of a document that never loaded leaves it dirty and not ready; its write was
            // refused and never will be accepted, so there is nothing to keep and nothing to wait for.
            _is_dirty = false;
        } else if (_is_saving == 0) {
            save_to_file();
        }
        while (_is_dirty) {
            if (_waiting_log.ready())
                _log(eng::str("[GameSave] ", _filename, " waiting dirty, _is_data_ready(",
                              flag(_is_data_ready), "), _is_dirty(", flag(_is_dirty), "), _is_loading(",
                              flag(_is_loading), ")"));
            co_await eng::next_frame();
        }
    }
    _log_state(" _is_data_ready FALSE");
    _log_state(" _is_dirty FALSE");
    _log_state(" _is_loading TRUE");
    _is_data_ready = false;
    _is_dirty = false;
    _is_loading = true;
    _data.clear();
    _filename = name;
    _log_state(" NOW will load");

    // Local storage answers inside the call, the cloud in a later frame, possibly after this document
    // is gone.
    eng::Weak<GameSave> self(this);
    FileManager::get_data(
        name,
        [self](const std::string& text) {
            if (GameSave* save = self.get()) save->_on_load_success(text);
        },
        [self](const std::string& error) {
            if (GameSave* save = self.get()) save->_on_load_failure(error);
        });
}

void GameSave::_on_load_success(const std::string& text) {
    std::string error;
    if (!from_stored_form(text, _data, error)) {
        _keep_damaged(text, "File " + _filename + " is damaged.\nError: " + error);
        return;
    }
    _become_ready();
}

// A damaged document is kept aside whole and the game goes on with an empty one, which the next save writes
// in its place: left not ready, it would hold back everyone waiting for it for the whole run. Where no copy
// can be kept, it stays a failed load and is never written over.
void GameSave::_keep_damaged(const std::string& text, const std::string& why) {
    eng::Weak<GameSave> self(this);
    FileManager::keep_damaged_copy(
        _filename, text,
        [self, why](const std::string& kept_as) {
            if (GameSave* save = self.get()) save->_on_damaged_kept(why, kept_as);
        },
        [self, why](const std::string& error) {
            eng::push_error("[GameSave] No copy of the damaged file could be kept: " + error);
            if (GameSave* save = self.get()) save->_on_load_failure(why);
        });
}

void GameSave::_on_damaged_kept(const std::string& why, const std::string& kept_as) {
    _data.clear();
    PromptWindow::new_prompt(
        "Load Failed: " + _filename,
        PromptWindow::escape_markup(why + "\nIt was kept as " + kept_as + "; the game goes on without it."));
    _log("[GameSave] LOAD FAILED: " + _filename);
    _log_state(" _is_dirty TRUE");
    _is_dirty = true;
    _become_ready();
}

void GameSave::_become_ready() {
    _is_loading = false;
    _log_state(" _is_loading FALSE");
    _is_data_ready = true;
    _log_state(" _is_data_ready TRUE");
    _log(eng::str("[GameSave] LOADED: ", _filename, ", with ", _data.size(), " entries!"));
    loading_finished.emit();
}

void GameSave::_on_load_failure(const std::string& error) {
    _is_loading = false;
    _is_data_ready = false;
    _data.clear();
    PromptWindow::new_prompt("Load Failed: " + _filename, PromptWindow::escape_markup(error));
    _log("[GameSave] LOAD FAILED: " + _filename);
}

// ---------------------------------------------------------------------------------------------------------
// Saving

void GameSave::save_to_file(const std::string& target) {
    const std::string file = target.empty() ? _filename : target;
    _log("[GameSave] " + _filename + " save_to_file " + file);
    if (!_is_data_ready) {
        eng::push_error("[GameSave] " + file + " Saving Game Save before it's ready");
        return;
    }
    if (_is_loading) {
        eng::push_error("[GameSave] " + file + " Saving Save Game while still loading");
        return;
    }
    if (!_is_dirty) return;
    _log("[GameSave] " + file + " _is_dirty FALSE");
    // Both before storage is called: local storage answers inside the call.
    _is_dirty = false;
    ++_is_saving;
    eng::Weak<GameSave> self(this);
    FileManager::save_data(
        file, to_stored_form(_data),
        [self]() {
            if (GameSave* save = self.get()) save->_on_save_success();
        },
        [self](const std::string& error) {
            if (GameSave* save = self.get()) save->_on_save_failure(error);
        });
}

void GameSave::_on_save_success() {
    --_is_saving;
    _log(eng::str("[GameSave] SAVED (", _is_saving, "): ", _filename, ", with ", _data.size(), " entries!"));
}

void GameSave::_on_save_failure(const std::string& error) {
    _log("[GameSave] " + _filename + " _is_dirty TRUE");
    --_is_saving;
    _is_dirty = true;
    PromptWindow::new_prompt("Save Failed: " + _filename, PromptWindow::escape_markup(error));
    _log("[GameSave] SAVE FAILED: " + _filename);
}

// ---------------------------------------------------------------------------------------------------------
// Logging

void GameSave::_log(const std::string& line) const {
    if (DevManager::get_setting(DevManager::SETTING_LOG_SAVE, true)) eng::print(line);
}

void GameSave::_log_state(const char* state) const {
    _log("[GameSave] " + _filename + state);
}
