/*
 * Checks which starting prompts the developer manager shows, in what order, and what it writes to
 * the stored record of shown prompts and the stored game version. Each test builds a world over
 * chosen stored settings, gives the manager its prompts and runs the check as a coroutine while
 * stepping frames and closing windows as they open. The clock stands still at one instant, so
 * dates in the records can be compared as exact text. The game version is a project setting that
 * `check` sets before each run, which lets one world live through several starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/io/project_settings.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/prompt_system/prompt_info.h"
#include "tests/support/dev_manager_world.h"

namespace {

using When = PromptInfo::WhenToShow;
using Shown = DevManager::ShownPromptData;

// NOW_TEXT below is this same instant as the records write it, so the two have to be changed
// together.
const eng::DateTime NOW{2025, 3, 3, 14, 5, 9};
constexpr const char* NOW_TEXT = "2025-03-03 14:05:09";

// Counts back in unix seconds, so crossing midnight needs no care: 23 hours before NOW is
// 2025-03-02 15:05:09, and 48 hours before is 2025-03-01 14:05:09.
std::string hours_before_now(int hours) {
    return eng::Time::datetime_string(
        eng::Time::datetime_from_unix(eng::Time::unix_from_datetime(NOW) - std::int64_t(hours) * 3600), true);
}

// Joins the JSON by hand without escaping, so the arguments must not contain quotes or
// backslashes.
std::string record_of(const std::string& id, const std::string& date, const std::string& version) {
    return "{\"" + id + "\":{\"shown_date\":\"" + date + "\",\"shown_version\":\"" + version + "\"}}";
}

// A UTC clock standing at NOW and a game version, both put back afterwards.
class StartingPrompts : public testing::Test {
protected:
    void SetUp() override {
        eng::Time::set_unix_time_source([] { return double(eng::Time::unix_from_datetime(NOW)); });
    }
    // The time source and the project settings are static and would otherwise carry over into
    // later tests.
    void TearDown() override {
        eng::Time::set_unix_time_source(nullptr);
        eng::ProjectSettings::reset();
    }

    static std::shared_ptr<PromptInfo> prompt(When when, const std::string& id = "news") {
        auto info = std::make_shared<PromptInfo>();
        info->prompt_id = id;
        info->title = id + "_title";
        info->when_to_show = when;
        return info;
    }

    // Runs one check over `world` with `version`, closing every prompt as it opens; the titles shown, in
    // order.
    static std::vector<std::string> check(DevManagerWorld& world, const std::string& version) {
        eng::ProjectSettings::set_setting(eng::ProjectSettings::VERSION, version);
        std::vector<std::string> shown;
        bool done = false;
        eng::start(run(world.dev, &done), world.dev);
        // The limit of 200 frames, a little over 3 seconds of game time, turns a check that never
        // ends into a failure at `done` instead of an endless loop.
        for (int frame = 0; frame < 200 && !done; ++frame) {
            // A window that was closed may still be found on a later frame; the has_reported test
            // keeps its title from being listed twice.
            std::vector<PromptWindow*> open = world.prompts();
            EXPECT_LE(open.size(), 1u) << "prompts never overlap";
            for (PromptWindow* window : open)
                if (!window->has_reported()) {
                    shown.push_back(window->get_title());
                    window->press_close();
                }
            world.tree.step(1.0 / 60.0);
        }
        EXPECT_TRUE(done);
        return shown;
    }
    // The pointers are copied into the coroutine, but what they point to is not, so the manager
    // and the flag must stay alive until it has finished.
    static eng::Coro<> run(DevManager* dev, bool* done) {
        co_await dev->awaitable_show_starting_prompts();
        *done = true;
    }
};

TEST_F(StartingPrompts, EachRuleShowsByItsRecordAndTheVersionIsStoredAfterTheCheck) {
    struct Case {
        const char* name;
        When when;
        // When this is empty the key is left out of the settings altogether, which is how the
        // manager recognises a first play.
        std::optional<std::string> previous_version;  // none: a first play
        std::optional<std::string> record;            // the stored record of shown prompts
        bool shown;
        std::optional<Shown> after;  // the prompt's record after the check (none: no record)
    };
    // Old in both respects: shown two days ago and for version 1.0, while every case runs as 1.1.
    // That makes it due for a new version, yet still enough to hold back a Once prompt.
    const std::string v1 = record_of("news", hours_before_now(48), "1.0");
    // The two cooldown cases place the limit between 23 and 25 hours. When a prompt is held back,
    // its old date and version must survive, as in the case shown one hour ago; only showing it,
    // or the silent marking on a first play, writes NOW and 1.1.
    const Case cases[] = {
        {"first play marks without showing",
         When::OnceIfVersionChanged,
         {},
         {},
         false,
         Shown{NOW_TEXT, "1.1"}},
        {"same version shows nothing", When::OnceIfVersionChanged, "1.1", record_of("news", NOW_TEXT, "1.1"),
         false, Shown{NOW_TEXT, "1.1"}},
        {"a new version shows it once", When::OnceIfVersionChanged, "1.0", v1, true, Shown{NOW_TEXT, "1.1"}},
        {"a new version, already shown for it", When::OnceIfVersionChanged, "1.0",
         record_of("news", hours_before_now(1), "1.1"), false, Shown{hours_before_now(1), "1.1"}},
        {"cooldown not over", When::Cooldown, "1.1", record_of("news", hours_before_now(23), "1.1"), false,
         Shown{hours_before_now(23), "1.1"}},
        {"cooldown over renews the date", When::Cooldown, "1.1",
         record_of("news", hours_before_now(25), "1.1"), true, Shown{NOW_TEXT, "1.1"}},
        {"always shows and rewrites", When::Always, "1.1", v1, true, Shown{NOW_TEXT, "1.1"}},
        {"once, shown for an earlier version", When::Once, "1.1", v1, false,
         Shown{hours_before_now(48), "1.0"}},
        {"once, never shown", When::Once, "1.1", {}, true, Shown{NOW_TEXT, "1.1"}},
        {"first play prompt on a first play", When::OnceIfFirstPlay, {}, {}, true, Shown{NOW_TEXT, "1.1"}},
        {"first play prompt later", When::OnceIfFirstPlay, "1.1", {}, false, {}},
        {"manually is never shown", When::Manually, {}, {}, false, {}},
        {"a damaged date counts as never shown", When::Once, "1.1", record_of("news", "yesterday", "1.1"),
         true, Shown{NOW_TEXT, "1.1"}},
        {"a future date counts as never shown", When::Cooldown, "1.1",
         record_of("news", "2031-01-01 00:00:00", "1.1"), true, Shown{NOW_TEXT, "1.1"}},
        {"a record that is no object is ignored", When::Once, "1.1", "[\"news\"]", true,
         Shown{NOW_TEXT, "1.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> stored;
        if (c.previous_version) stored[DevManager::SETTING_PROMPTS_PREVIOUS_VERSION] = *c.previous_version;
        if (c.record) stored[DevManager::SETTING_PROMPTS_SHOWN_DICTIONARY] = *c.record;
        DevManagerWorld world(stored);
        world.dev->starting_prompts = {prompt(c.when)};
        const std::vector<std::string> shown = check(world, "1.1");
        EXPECT_EQ(shown, c.shown ? std::vector<std::string>{"news_title"} : std::vector<std::string>{});
        // The version is stored whatever the rule decided, even when nothing was shown; otherwise
        // the next start would compare against an old version again.
        EXPECT_EQ(world.stored(DevManager::SETTING_PROMPTS_PREVIOUS_VERSION), "1.1");
        const auto& records = world.dev->get_shown_prompts();
        if (c.after) {
            // Stops the test here when the record is missing, since `at` below would throw.
            ASSERT_EQ(records.count("news"), 1u);
            EXPECT_EQ(records.at("news"), *c.after);
        } else {
            EXPECT_EQ(records.count("news"), 0u);
        }
    }
}

TEST_F(StartingPrompts, PromptsShowOneAfterAnotherAndTheRecordIsStoredSorted) {
    DevManagerWorld world(
        {{DevManager::SETTING_PROMPTS_PREVIOUS_VERSION, "1.0"},
         {DevManager::SETTING_PROMPTS_SHOWN_DICTIONARY, record_of("kept", "2024-01-01 10:00:00", "0.9")}});
    std::shared_ptr<PromptInfo> outside = prompt(When::Always, "outside");
    // The last good day is the day before NOW, so even the Always rule must not show this prompt.
    outside->set_good_until("2025-03-02");
    world.dev->starting_prompts = {prompt(When::Always, "zeta"), outside, prompt(When::Once, "alpha")};
    // Windows follow the order of the list, zeta before alpha, while the stored record is sorted
    // by id. The "kept" entry belongs to no prompt in the list and must come through unchanged.
    EXPECT_EQ(check(world, "1.1"), (std::vector<std::string>{"zeta_title", "alpha_title"}));
    EXPECT_EQ(world.stored(DevManager::SETTING_PROMPTS_SHOWN_DICTIONARY),
              "{\"alpha\":{\"shown_date\":\"2025-03-03 14:05:09\",\"shown_version\":\"1.1\"},"
              "\"kept\":{\"shown_date\":\"2024-01-01 10:00:00\",\"shown_version\":\"0.9\"},"
              "\"zeta\":{\"shown_date\":\"2025-03-03 14:05:09\",\"shown_version\":\"1.1\"}}")
        << "a prompt outside its days is neither shown nor marked";

    // The next start with the same version: the Once prompt stays shown, the Always one comes again.
    EXPECT_EQ(check(world, "1.1"), (std::vector<std::string>{"zeta_title"}));
}

// The tree has no save manager, so there are no settings to check against. The coroutine must
// still finish, with one logged error and no window, or whatever awaits it would hang.
TEST_F(StartingPrompts, WithoutTheSettingsDocumentTheCheckIsAnError) {
    LogCapture log;
    eng::SceneTree tree;
    auto* dev = tree.get_root()->add_new<DevManager>();
    dev->starting_prompts = {prompt(When::Always)};
    bool done = false;
    eng::start(run(dev, &done), dev);
    tree.step_frames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(tree.get_root()->find_children_of_type<PromptWindow>().empty());
    EXPECT_EQ(log.problems, std::vector<std::string>{"[DEV] SAVE SHOULD BE INITIALIZED BEFORE THIS!"});
}

// Uses the prompt the manager brings along instead of a test one. The first run only marks 1.0.0,
// the second finds 1.0.1 and shows the prompt once, and the third finds 1.0.1 already recorded and
// stays quiet.
TEST_F(StartingPrompts, TheGameCarriesTheUpdatePromptForNewVersions) {
    DevManagerWorld world;
    ASSERT_EQ(world.dev->starting_prompts.size(), 1u);
    EXPECT_EQ(world.dev->starting_prompts[0]->when_to_show, When::OnceIfVersionChanged);
    EXPECT_EQ(check(world, "1.0.0"), std::vector<std::string>{}) << "a first play";
    EXPECT_EQ(check(world, "1.0.1"), std::vector<std::string>{"prompt_updated_title"});
    EXPECT_EQ(check(world, "1.0.1"), std::vector<std::string>{});
}

}  // namespace
