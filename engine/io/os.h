#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/io/error.h"

union SDL_Event;

namespace eng {

class SceneTree;

/// What the game asks of the operating system: feature tags, the locale, links, and the application
/// events (close, back, focus) that reach every node as notifications.
///
/// With auto-quit on (the default) a close request quits the tree right after the notification; the game
/// turns it off so that it can save first and call `SceneTree::quit` itself.
class OS {
public:
    /// Opens links on behalf of `shell_open`; tests put a recorder here.
    using LinkOpener = std::function<Error(const std::string& url)>;

    /// Whether the build has a feature tag: "linux" and "pc" on the desktop, "debug" or "release", the
    /// export features listed in the project setting "application/config/features", and the overrides.
    static bool has_feature(std::string_view tag);
    /// Forces a feature tag on or off, whatever the build says (tests and test builds).
    static void set_feature_override(std::string_view tag, bool enabled);
    /// Drops every feature override.
    static void clear_feature_overrides();

    /// The user's locale as language and country ("pt_BR"), from LC_ALL, LC_MESSAGES or LANG; "en" when
    /// none names one.
    static std::string get_locale();
    /// The language part of the locale ("pt").
    static std::string get_locale_language();

    /// Opens an http or https link in the user's browser; any other link is refused.
    static Error shell_open(std::string_view url);
    /// Replaces the way links are opened (null: the desktop's own opener).
    static void set_link_opener(LinkOpener opener);

    /// Whether a close request quits the tree by itself.
    static void set_auto_accept_quit(bool enabled);
    /// Whether auto-quit is on.
    static bool is_auto_accept_quit();

    /// The user asked to close the game: every node hears the close notification, then the tree quits
    /// unless auto-quit is off.
    static void request_close(SceneTree& tree);
    /// The user pressed the back button: every node hears the back notification.
    static void request_go_back(SceneTree& tree);
    /// The game's window gained or lost the focus: every node hears it.
    static void notify_focus(SceneTree& tree, bool focused);
    /// Turns the desktop's quit, back-key and window focus events into the requests above.
    static void feed_sdl_event(SceneTree& tree, const SDL_Event& event);
};

}  // namespace eng
