/*
 * Answers feature, locale and link questions on Linux, and turns SDL events into notifications for
 * the scene tree. Feature overrides, the link opener, the running opener processes and the quit
 * flag share one state behind one mutex, which is not recursive. Calls into the tree, the project
 * settings or a custom opener are therefore made with that mutex free, so that they may call back
 * into this class. Events enter through `feed_sdl_event`, which passes them to the same request
 * methods that game code can call directly.
 */
#include "engine/io/os.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/project_settings.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

// Passed on to the spawned opener, so that it runs with the game's own environment variables.
extern char** environ;

namespace eng {

namespace {

constexpr const char* kFeaturesSetting = "application/config/features";

struct State {
    std::mutex mutex;
    // The transparent comparator lets `has_feature` look up a string_view without building a
    // string.
    std::map<std::string, bool, std::less<>> feature_overrides;
    // Empty means that links go to `open_with_desktop`.
    OS::LinkOpener opener;
    // Children started and not yet waited for; `reap` shortens the list the next time a link goes
    // to the desktop's opener.
    std::vector<pid_t> openers_running;
    bool auto_accept_quit = true;
};

State& state() {
    static State s;
    return s;
}

// The answer when no override exists. The fixed tags are tested first, so the settings are only
// read for other tags: in a debug build "debug" returns at once, while "release" is true only if
// the project lists it.
bool built_in_feature(std::string_view tag) {
#ifdef NDEBUG
    constexpr std::string_view kBuild = "release";
#else
    constexpr std::string_view kBuild = "debug";
#endif
    if (tag == "linux" || tag == "pc" || tag == kBuild) return true;
    const Variant features = ProjectSettings::get_setting(kFeaturesSetting);
    for (const Variant& feature : features.as_array()) {
        if (feature.as_string() == tag) return true;
    }
    return false;
}

// "pt_BR.UTF-8@euro" names the locale "pt_BR"; "C" and "POSIX" name none.
std::string locale_from(std::string_view value) {
    // The cut comes before the comparison, so "C.UTF-8" becomes "C" and names no locale either.
    value = value.substr(0, value.find_first_of(".@"));
    if (value.empty() || value == "C" || value == "POSIX") return std::string();
    return std::string(value);
}

bool is_web_link(std::string_view url) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    std::string scheme;
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    for (char c : url.substr(0, colon)) scheme += lower(c);
    if (scheme != "http" && scheme != "https") return false;
    if (colon + 3 >= url.size() || url[colon + 3] == '/') return false;
    for (char c : url) {
        // Without the unsigned cast, bytes of UTF-8 characters could be negative and be refused as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

// Collects the openers that have finished, so none lingers as a zombie.
void reap(std::vector<pid_t>& running) {
    // With WNOHANG, waitpid returns 0 for a child that still runs, and only those stay. A finished
    // child gives its pid and a failed wait gives -1; both leave the list, so no pid is waited for
    // again after that.
    std::erase_if(running, [](pid_t pid) {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

// Starts the desktop's opener with the link as its only argument: no shell ever sees the link.
Error open_with_desktop(const std::string& url) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    reap(s.openers_running);
    std::string program = "xdg-open";
    // The argument list must end in a null pointer. The cast only fits the C signature, and `url`
    // outlives the call.
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // The result is an error number, with zero for success. Success means that the process was
    // started; whether the link really opened is not waited for.
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        push_error("[OS] Cannot start xdg-open to open a link");
        return Error::Unavailable;
    }
    s.openers_running.push_back(pid);
    return Error::Ok;
}

}  // namespace

// An override wins in both directions, so a tag forced off hides even "linux". The inner block
// releases the lock before the project settings, which have their own lock, are consulted.
bool OS::has_feature(std::string_view tag) {
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        auto it = s.feature_overrides.find(tag);
        if (it != s.feature_overrides.end()) return it->second;
    }
    return built_in_feature(tag);
}

void OS::set_feature_override(std::string_view tag, bool enabled) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.feature_overrides.insert_or_assign(std::string(tag), enabled);
}

void OS::clear_feature_overrides() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.feature_overrides.clear();
}

// The first variable that is set and not empty decides, even if it names no locale: LC_ALL=C with
// LANG=pt_BR gives "en", not "pt_BR".
std::string OS::get_locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale = locale_from(value);
        return locale.empty() ? "en" : locale;
    }
    return "en";
}

std::string OS::get_locale_language() {
    const std::string locale = get_locale();
    // Without an underscore `find` returns npos and the whole text is kept, so "en" stays "en".
    return locale.substr(0, locale.find('_'));
}

Error OS::shell_open(std::string_view url) {
    if (!is_web_link(url)) {
        push_error(str("[OS] Refused to open a link that is not http or https: ", url));
        return Error::InvalidParameter;
    }
    // The opener is copied under the lock and called after it is released, so it may itself call
    // `set_link_opener` without a deadlock.
    LinkOpener opener;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        opener = s.opener;
    }
    return opener ? opener(std::string(url)) : open_with_desktop(std::string(url));
}

void OS::set_link_opener(LinkOpener opener) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.opener = std::move(opener);
}

void OS::set_auto_accept_quit(bool enabled) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.auto_accept_quit = enabled;
}

bool OS::is_auto_accept_quit() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.auto_accept_quit;
}

void OS::request_close(SceneTree& tree) {
    tree.propagate_notification(Node::NOTIFICATION_WM_CLOSE_REQUEST);
    // The flag is read after the notification, so a node can still turn auto-quit off while
    // handling this very request.
    if (is_auto_accept_quit()) tree.quit();
}

void OS::request_go_back(SceneTree& tree) {
    tree.propagate_notification(Node::NOTIFICATION_WM_GO_BACK_REQUEST);
}

void OS::notify_focus(SceneTree& tree, bool focused) {
    tree.propagate_notification(focused ? Node::NOTIFICATION_APPLICATION_FOCUS_IN
                                        : Node::NOTIFICATION_APPLICATION_FOCUS_OUT);
}

void OS::feed_sdl_event(SceneTree& tree, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            request_close(tree);
            return;
        case SDL_KEYDOWN:
            // A held key sends repeated key-down events; only the first one counts, so one press
            // makes one request.
            if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK && event.key.repeat == 0)
                request_go_back(tree);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) notify_focus(tree, true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) notify_focus(tree, false);
            return;
        default:
            return;
    }
}

}  // namespace eng
