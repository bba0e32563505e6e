#pragma once

#include <string>

/// The developer settings. Until the developer page is built, nothing is held in memory, so every caller
/// gets the default it passes.
class DevManager {
public:
    /// Whether save documents print their progress lines.
    static constexpr const char* SETTING_LOG_SAVE = "DEV_MANAGER.LOG_SAVE";

    /// The developer setting `key`, or `default_value` when none is held.
    static bool get_setting(const std::string& key, bool default_value);
};
