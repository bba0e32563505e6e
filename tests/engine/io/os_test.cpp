/*
 * Sends close requests and hand-made SDL events through OS into a scene tree where two nested
 * nodes record what they hear. A close request is first announced to the nodes; then either the
 * tree quits at once or, with auto-accept off, a node's coroutine quits it some frames later. The
 * other tests cover links, feature tags and the locale. All of these use process-wide state, so
 * each test puts back what it changed.
 */
#include "engine/io/os.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// Hears the application notifications; on a close request it takes a few frames to "save", then quits.
class Listener : public Node {
public:
    std::vector<int> heard;
    int frames_to_save = 3;

protected:
    void _notification(int what) override {
        heard.push_back(what);
        if (what == NOTIFICATION_WM_CLOSE_REQUEST) start(save_and_quit());
    }

private:
    // Suspends once per frame, so the notification returns at once and the tree keeps stepping.
    // With frames_to_save at 3, the third step resumes it past the loop and into quit. Parent and
    // child each run their own.
    Coro<> save_and_quit() {
        for (int i = 0; i < frames_to_save; ++i) co_await next_frame();
        get_tree()->quit();
    }
};

struct OSTest : testing::Test {
    // Has to come before the pointers: members are initialised in declaration order, and parent is
    // made from the tree's root, child from parent.
    SceneTree tree;
    Listener* parent = tree.get_root()->add_new<Listener>();
    Listener* child = parent->add_new<Listener>();

    // The switch is static and would carry over into later tests. TearDown runs even when a test
    // stops at a failed check.
    void TearDown() override { OS::set_auto_accept_quit(true); }
};

}  // namespace

TEST_F(OSTest, TheTreeWaitsForTheGameWhenAutoQuitIsOff) {
    OS::set_auto_accept_quit(false);
    OS::request_close(tree);
    // The whole list is compared, so a repeated or extra notification fails as well.
    EXPECT_EQ(parent->heard, std::vector<int>{Node::NOTIFICATION_WM_CLOSE_REQUEST});
    EXPECT_EQ(child->heard, std::vector<int>{Node::NOTIFICATION_WM_CLOSE_REQUEST});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(tree.is_quitting()) << i;
        tree.step(1.0 / 60.0);
    }
    EXPECT_TRUE(tree.is_quitting());
}

TEST_F(OSTest, AutoQuitQuitsRightAfterTheNotification) {
    OS::request_close(tree);
    EXPECT_EQ(child->heard, std::vector<int>{Node::NOTIFICATION_WM_CLOSE_REQUEST});
    // True without a single step: the nodes have been told, but the saving they started does not
    // hold up the quit.
    EXPECT_TRUE(tree.is_quitting());
}

TEST_F(OSTest, DesktopEventsBecomeNotifications) {
    OS::set_auto_accept_quit(false);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    OS::feed_sdl_event(tree, event);
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    OS::feed_sdl_event(tree, event);
    // SDL_Event is a union, so it is zeroed between kinds; leftover window bytes would otherwise
    // be read as key fields.
    event = SDL_Event{};
    event.type = SDL_KEYDOWN;
    // SDL reports the Android back button as this key.
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    OS::feed_sdl_event(tree, event);
    event = SDL_Event{};
    event.type = SDL_QUIT;
    OS::feed_sdl_event(tree, event);
    EXPECT_EQ(
        child->heard,
        (std::vector<int>{Node::NOTIFICATION_APPLICATION_FOCUS_OUT, Node::NOTIFICATION_APPLICATION_FOCUS_IN,
                          Node::NOTIFICATION_WM_GO_BACK_REQUEST, Node::NOTIFICATION_WM_CLOSE_REQUEST}));
    // Auto-accept is off and no frame has been stepped, so the listeners' coroutines have not
    // reached quit.
    EXPECT_FALSE(tree.is_quitting());
}

TEST(OS, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    // Stands in for the real opener, so nothing is launched and every link that gets through is
    // recorded.
    OS::set_link_opener([&](const std::string& url) {
        opened.push_back(url);
        return Error::Ok;
    });
    Log::set_console_enabled(false);
    // Refused are other schemes, links with no host, blanks or line breaks inside, and anything
    // before the scheme.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "http:/x", "https://", "https:///x",
                            "https://a b", "https://a\n--x", "ftp://site", "-https://x", ""}) {
        EXPECT_EQ(OS::shell_open(url), Error::InvalidParameter) << url;
    }
    Log::set_console_enabled(true);
    EXPECT_EQ(OS::shell_open("https://example.org/a?b=c"), Error::Ok);
    EXPECT_EQ(OS::shell_open("HTTP://example.org"), Error::Ok);
    // The lambda refers to the local vector, so it must be removed before the test returns.
    OS::set_link_opener(nullptr);
    // Two entries show that no refused link reached the opener. The scheme matches in either case,
    // and the link is passed on as written.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a?b=c", "HTTP://example.org"}));
}

TEST(OS, FeatureTagsAreOverridable) {
    EXPECT_TRUE(OS::has_feature("pc"));
    EXPECT_FALSE(OS::has_feature("android"));
    EXPECT_FALSE(OS::has_feature("editor"));
    OS::set_feature_override("android", true);
    // An override beats the built-in answer in both directions, until the overrides are cleared.
    OS::set_feature_override("pc", false);
    EXPECT_TRUE(OS::has_feature("android"));
    EXPECT_FALSE(OS::has_feature("pc"));
    OS::clear_feature_overrides();
    EXPECT_FALSE(OS::has_feature("android"));
}

TEST(OS, LocaleComesFromTheEnvironment) {
    struct Case {
        const char* lc_all;
        const char* lang;
        const char* locale;
    };
    // LC_ALL wins over LANG, but an empty one counts as unset. Everything from the dot on is
    // dropped, so fr_FR.UTF-8@euro gives fr_FR, and C and POSIX give "en".
    const Case cases[] = {
        {"pt_BR.UTF-8", "en_US.UTF-8", "pt_BR"},
        {"", "fr_FR.UTF-8@euro", "fr_FR"},
        {nullptr, "de", "de"},
        {"C", "pt_BR", "en"},
        {nullptr, "POSIX", "en"},
    };
    const char* saved_names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : saved_names)
        if (const char* v = getenv(name)) saved.emplace_back(name, v);
    // By POSIX rules this one ranks between LC_ALL and LANG, so a value from the machine could
    // decide the cases below.
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        if (c.lc_all)
            setenv("LC_ALL", c.lc_all, 1);
        else
            unsetenv("LC_ALL");
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(OS::get_locale(), c.locale) << c.lang;
    }
    setenv("LANG", "pt_BR.UTF-8", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(OS::get_locale_language(), "pt");
    // All are removed first, so a variable that was unset before the test ends up unset again.
    for (const char* name : saved_names) unsetenv(name);
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}
