/*
 * Keeps developer switches and debug callbacks in maps keyed by text. Static reads go through the
 * live instance, which is set on entering the tree and cleared on leaving it. A new callback waits
 * in a pending map for one frame before it can be read.
 */
#include "game/modules/dev_manager/dev_manager.h"

#include <utility>

#include "engine/coro/await_frame.h"
#include "engine/input/input.h"

eng::Instance<DevManager> DevManager::instance;

DevManager::DevManager() {
    set_name("DevManager");
    // Its shortcuts and debug texts serve the pause menu too.
    set_process_mode(ProcessMode::Always);
}

void DevManager::_enter_tree() {
    instance.set(this);
}

void DevManager::_exit_tree() {
    instance.clear(this);
}

bool DevManager::get_setting(const std::string& key, bool default_value) {
    const DevManager* manager = instance.get();
    if (!manager) return default_value;
    auto it = manager->_settings.find(key);
    return it == manager->_settings.end() ? default_value : it->second;
}

void DevManager::set_setting(const std::string& key, bool value) {
    _settings[key] = value;
}

bool DevManager::get_shortcut_just_pressed(ShortcutCommand command) {
    // With the setting missing or no manager alive, the default of false keeps every shortcut
    // silent.
    if (!get_setting(SETTING_DEV_SHORTCUTS_ENABLED, false)) return false;
    switch (command) {
        case ShortcutCommand::FinishLevel:
            return eng::Input::is_action_just_pressed("dev_finish_current_level");
        case ShortcutCommand::SkipCutscene:
            return eng::Input::is_action_just_pressed("dev_skip_cutscene");
    }
    return false;
}

void DevManager::add_debug_callback(eng::Callable<std::string()> callback, const std::string& path) {
    // Marks this registration. If a path is added as 1 and again as 2 within a frame, the first
    // coroutine finds serial 2 and stops, and only the second moves its callback over.
    const std::uint64_t serial = ++_next_serial;
    _pending_callbacks[path] = {std::move(callback), serial};
    eng::start(register_after_a_frame(path, serial));
}

eng::Coro<> DevManager::register_after_a_frame(std::string path, std::uint64_t serial) {
    co_await eng::next_frame();
    auto it = _pending_callbacks.find(path);
    // A removal, or a newer registration of the same path, came in the meantime.
    if (it == _pending_callbacks.end() || it->second.serial != serial) co_return;
    // Until this line a callback registered earlier under the path keeps answering.
    _debug_callbacks[path] = std::move(it->second.callback);
    _pending_callbacks.erase(it);
}

void DevManager::remove_debug_callback(const std::string& path) {
    // Clearing the pending entry also stops its waiting coroutine, which would otherwise bring the
    // text back.
    _pending_callbacks.erase(path);
    _debug_callbacks.erase(path);
}

std::string DevManager::get_debug_text(const std::string& path) const {
    auto it = _debug_callbacks.find(path);
    // The callback's target may have gone since it was registered, so validity is checked before
    // each call.
    if (it == _debug_callbacks.end() || !it->second.is_valid()) return "";
    return it->second.call();
}

std::vector<std::string> DevManager::get_debug_paths() const {
    std::vector<std::string> paths;
    paths.reserve(_debug_callbacks.size());
    for (const auto& [path, callback] : _debug_callbacks) paths.push_back(path);
    return paths;
}
