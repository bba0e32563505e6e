#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/instance.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// The developer tools: developer settings held in memory, the developer shortcuts and the live debug
/// texts that any part of the game registers under a path. A global singleton; the static reads answer
/// their defaults while none is alive.
class DevManager : public eng::Clones<DevManager, eng::Node> {
public:
    /// Whether save documents print their progress lines.
    static constexpr const char* SETTING_LOG_SAVE = "DEV_MANAGER.LOG_SAVE";
    /// Whether the developer keyboard shortcuts work.
    static constexpr const char* SETTING_DEV_SHORTCUTS_ENABLED = "DEV_MANAGER.DEV_SHORTCUTS_ENABLED";
    /// Whether the social buttons and the pause menu's social section show without a sign-in.
    static constexpr const char* SETTING_INTEGRATIONS_UI_ENABLED = "DEV_MANAGER.INTEGRATIONS_UI_ENABLED";
    /// Whether the stage controller draws its developer grid.
    static constexpr const char* SETTING_STAGE_VISUALS_ENABLED = "DEV_MANAGER.STAGE_VISUALS_ENABLED";

    /// The developer shortcuts that other parts of the game honour.
    enum class ShortcutCommand { FinishLevel, SkipCutscene };

    DevManager();

    /// The live manager of the run, or null.
    static eng::Instance<DevManager> instance;

    /// The developer setting `key` held in memory, or `default_value` when none is (or no manager lives).
    static bool get_setting(const std::string& key, bool default_value = false);
    /// Holds `value` in memory under `key`.
    void set_setting(const std::string& key, bool value);
    /// Whether the shortcut's input action was pressed in this frame; false while the shortcuts are off.
    static bool get_shortcut_just_pressed(ShortcutCommand command);

    /// After one frame, shows the text `callback` answers under `path` (parts separated by "/"); a
    /// second registration under the same path replaces the callback.
    void add_debug_callback(eng::Callable<std::string()> callback, const std::string& path);
    /// Removes the text under `path`, also one whose registration is still waiting for its frame.
    void remove_debug_callback(const std::string& path);
    /// The text now answered under `path`; empty when nothing (valid) is registered there.
    std::string get_debug_text(const std::string& path) const;
    /// Every registered path, in order.
    std::vector<std::string> get_debug_paths() const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    struct PendingCallback {
        eng::Callable<std::string()> callback;
        std::uint64_t serial = 0;
    };

    eng::Coro<> register_after_a_frame(std::string path, std::uint64_t serial);

    std::map<std::string, bool> _settings;
    std::map<std::string, eng::Callable<std::string()>> _debug_callbacks;
    std::map<std::string, PendingCallback> _pending_callbacks;
    std::uint64_t _next_serial = 0;
};
