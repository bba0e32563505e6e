#pragma once

#include <string>
#include <string_view>

#include "engine/core/variant.h"

namespace eng {

/// Where the game's folders are and the project's own settings.
///
/// "res://" is the game's content folder: the one set here, else a "content" or "game/content" folder next
/// to the executable, else the source tree's. "user://" is the per-user data folder: the one set here
/// (the command line's `--user-dir`), else `$XDG_DATA_HOME/kv7`, else `~/.local/share/kv7`.
/// Settings come from "res://project_settings.json" (an object of setting names), read on first use.
class ProjectSettings {
public:
    /// Name of the setting that holds the game's version text.
    static constexpr const char* VERSION = "application/config/version";

    /// Sets the content folder behind "res://" (empty: find it again).
    static void set_resource_dir(std::string dir);
    /// The content folder behind "res://".
    static std::string get_resource_dir();
    /// Sets the per-user data folder behind "user://" (empty: the default one).
    static void set_user_data_dir(std::string dir);
    /// The per-user data folder behind "user://".
    static std::string get_user_data_dir();

    /// The file-system path of a "res://" or "user://" path; other paths come back as they are. A virtual
    /// path that would leave its folder (a ".." part, an absolute rest, a NUL byte) is refused: the answer
    /// is empty and an error is pushed.
    static std::string globalize_path(std::string_view path);
    /// Whether `relative` stays inside whatever folder it is joined to: not empty, not absolute, no ".."
    /// part and no NUL byte. Names that come from outside (a setting, a save) are checked with it.
    static bool is_confined(std::string_view relative);

    /// Whether a setting exists.
    static bool has_setting(std::string_view name);
    /// The value of a setting, or `fallback`.
    static Variant get_setting(std::string_view name, const Variant& fallback = Variant());
    /// Sets a setting for the rest of the run.
    static void set_setting(std::string_view name, Variant value);
    /// Forgets every setting and folder choice, so the next use reads them afresh (tests start clean).
    static void reset();
};

}  // namespace eng
