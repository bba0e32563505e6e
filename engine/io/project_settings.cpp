#include "engine/io/project_settings.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/file_access.h"
#include "engine/io/json.h"

namespace eng {

namespace {

constexpr std::string_view kRes = "res://";
constexpr std::string_view kUser = "user://";
constexpr const char* kSettingsFile = "res://project_settings.json";

struct State {
    std::mutex mutex;
    std::string resource_dir;
    std::string user_dir;
    // No value means not loaded yet; an empty map means loaded with nothing found.
    std::optional<std::map<std::string, Variant, std::less<>>> settings;
};

State& state() {
    static State s;
    return s;
}

bool is_dir(const std::filesystem::path& path) {
    // The error_code overload makes a path that cannot be examined count as no folder, where the
    // other would throw.
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::filesystem::path executable_dir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty path reports failure, and `find_resource_dir` then skips its search; joined to
    // "content" it would look in the working folder instead.
    return ec ? std::filesystem::path() : exe.parent_path();
}

// Looks beside the executable first, where "content" wins over "game/content", and otherwise falls
// back to the source folder fixed at build time. The fallback is returned without checking that it
// exists.
std::string find_resource_dir() {
    const std::filesystem::path exe = executable_dir();
    if (!exe.empty()) {
        for (const char* name : {"content", "game/content"}) {
            if (is_dir(exe / name)) return (exe / name).string();
        }
    }
    return std::string(KV7_SOURCE_DIR) + "/game/content";
}

// Only an absolute variable counts: a relative one would move with the working folder.
std::optional<std::string> absolute_env(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable fails the slash test as well, so it counts as unset.
    if (!value || value[0] != '/') return std::nullopt;
    return std::string(value);
}

// Only works out the path and creates nothing. With HOME=/home/u and no XDG_DATA_HOME the result
// is "/home/u/.local/share/kv7".
std::string default_user_dir() {
    if (auto xdg = absolute_env("XDG_DATA_HOME")) return *xdg + "/kv7";
    if (auto home = absolute_env("HOME")) return *home + "/.local/share/kv7";
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    push_warning("[IO] Neither XDG_DATA_HOME nor HOME is set: user data goes to the working folder");
    return (ec ? std::filesystem::path(".") : here).string() + "/kv7_user";
}

// Puts exactly one slash between the parts when the folder ends in several: "/data//" and "a.txt"
// give "/data/a.txt". An empty `rest` gives the folder without a trailing slash.
std::string join(std::string_view folder, std::string_view rest) {
    std::string out(folder);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    if (!rest.empty()) {
        out += '/';
        out += rest;
    }
    return out;
}

// Reads the settings file the first time a setting is asked for. Called with the state's lock held.
void load_settings(State& s) {
    if (s.settings) return;
    // Marked as loaded before anything is read, so a missing or damaged file leaves an empty map
    // and is not tried again on each lookup.
    s.settings.emplace();
    // Uses `find_resource_dir` because `get_resource_dir` would lock the mutex already held here.
    // The folder found is not stored in the state.
    const std::string file = join(s.resource_dir.empty() ? find_resource_dir() : s.resource_dir,
                                  std::string_view(kSettingsFile).substr(kRes.size()));
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    Error error = Error::Ok;
    const std::string text = FileAccess::get_file_as_string(file, &error);
    if (error != Error::Ok) return;
    const Variant parsed = JSON::parse_string(text);
    // Text that is not valid JSON arrives here as nil, so it is reported the same way as a valid
    // text holding, say, an array.
    if (parsed.get_type() != Variant::Type::Dictionary) {
        push_error(str("[IO] The project settings are not a JSON object: ", file));
        return;
    }
    for (const auto& [key, value] : parsed.as_dictionary())
        s.settings->insert_or_assign(key.as_string(), value);
}

}  // namespace

void ProjectSettings::set_resource_dir(std::string dir) {
    // Settings already loaded are kept, not read again from the new folder. To switch projects,
    // call `reset` first and this afterwards, since `reset` clears the folder too.
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.resource_dir = std::move(dir);
}

std::string ProjectSettings::get_resource_dir() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.resource_dir.empty()) s.resource_dir = find_resource_dir();
    return s.resource_dir;
}

void ProjectSettings::set_user_data_dir(std::string dir) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.user_dir = std::move(dir);
}

std::string ProjectSettings::get_user_data_dir() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Storing the result keeps the folder the same if the environment changes later, and gives the
    // working folder warning once rather than on each call.
    if (s.user_dir.empty()) s.user_dir = default_user_dir();
    return s.user_dir;
}

// Judges the text alone, part by part between slashes. "a/../b" is refused although it would end
// up inside the folder, while "a/..b" passes because only a part that is exactly ".." counts.
bool ProjectSettings::is_confined(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The last part ends at the text's end, which moves `start` one past the size and stops the
    // loop; "a/.." therefore still has its final ".." checked.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string ProjectSettings::globalize_path(std::string_view path) {
    const bool res = path.starts_with(kRes);
    if (!res && !path.starts_with(kUser)) return std::string(path);
    const std::string_view rest = path.substr(res ? kRes.size() : kUser.size());
    if (!rest.empty() && !is_confined(rest)) {
        push_error(str("[IO] Refused a path that leaves its folder: ", path));
        return std::string();
    }
    return join(res ? get_resource_dir() : get_user_data_dir(), rest);
}

bool ProjectSettings::has_setting(std::string_view name) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    load_settings(s);
    // A setting stored as null still counts as present.
    return s.settings->find(name) != s.settings->end();
}

Variant ProjectSettings::get_setting(std::string_view name, const Variant& fallback) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    load_settings(s);
    auto it = s.settings->find(name);
    // Returned by value, so the caller's copy does not depend on the map once the lock is
    // released.
    return it == s.settings->end() ? fallback : it->second;
}

void ProjectSettings::set_setting(std::string_view name, Variant value) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Loading first matters: a later load would otherwise replace the map and overwrite this value
    // with the file's. The change stays in memory and is not written to the file.
    load_settings(s);
    s.settings->insert_or_assign(std::string(name), std::move(value));
}

void ProjectSettings::reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.resource_dir.clear();
    s.user_dir.clear();
    // Also drops values given through `set_setting`; the next lookup reads the file again.
    s.settings.reset();
}

}  // namespace eng
