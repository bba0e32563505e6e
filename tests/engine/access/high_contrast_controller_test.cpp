/*
 * Exercises the high-contrast settings through their setters and through a whole settings object,
 * counting the signals that come out. Single setters and batch application report group colours
 * through different signals, while a general change signal accompanies both. Values that end up
 * equal to the stored ones must stay silent.
 */
#include "engine/access/high_contrast_controller.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace eng;

namespace {

// Counts the emissions of every controller signal.
struct SignalCounts {
    std::vector<std::string> groups;
    int enabled = 0;
    int background = 0;
    int all_groups = 0;
    int changed = 0;

    // The connected lambdas hold this object's address, so it must not be moved or destroyed while
    // the controller can still emit.
    explicit SignalCounts(HighContrastController& c) {
        c.group_settings_changed.connect([this](const std::string& id) { groups.push_back(id); });
        c.enabled_changed.connect([this] { ++enabled; });
        c.background_settings_changed.connect([this] { ++background; });
        c.groups_settings_changed.connect([this] { ++all_groups; });
        c.changed.connect([this] { ++changed; });
    }
};

const Color kPink = Color::from_rgba8(0xff, 0x44, 0xaa);

}  // namespace

// Setting the same colour twice succeeds both times, but the second call emits nothing. The
// default colour is kept apart from the current one and does not follow it.
TEST(HighContrastController, SettingAGroupColourEmitsItsSignalOnce) {
    HighContrastController controller;
    SignalCounts counts(controller);
    const Color default_enemy = controller.get_group_default_color("enemy");
    EXPECT_EQ(controller.get_group_color("enemy"), default_enemy);
    ASSERT_TRUE(controller.set_group_color("enemy", kPink));
    ASSERT_TRUE(controller.set_group_color("enemy", kPink));
    EXPECT_EQ(counts.groups, std::vector<std::string>{"enemy"});
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(controller.get_group_color("enemy"), kPink);
    EXPECT_EQ(controller.get_group_default_color("enemy"), default_enemy);
}

TEST(HighContrastController, HasTheFourGroupsInMenuOrderAndRefusesOthers) {
    HighContrastController controller;
    std::vector<std::string> names;
    for (const auto& [name, color] : controller.get_groups()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"enemy", "scenery", "neutral", "danger"}));
    int errors = 0;
    int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    EXPECT_FALSE(controller.set_group_color("boss", kPink));
    // Reading an unknown group falls back to white and logs an error, as the refused write does,
    // which makes two errors in total.
    EXPECT_EQ(controller.get_group_color("boss"), Color::WHITE);
    Log::remove_listener(id);
    EXPECT_EQ(errors, 2);
}

// Two group colours change in one call, yet the batch signal fires once and the per-group signal
// not at all. Four altered values still give a single general change signal.
TEST(HighContrastController, ApplyingSettingsEmitsOnlyWhatChanged) {
    HighContrastController controller;
    SignalCounts counts(controller);
    HighContrastSettings settings = controller.get_settings();
    settings.enabled = true;
    // Out of range on purpose: 3.0 is stored as 1.0, which is read back below.
    settings.background_visibility = 3.0f;
    settings.group_colors[1].second = kPink;
    settings.group_colors[2].second = kPink;
    controller.apply_settings(settings);
    EXPECT_EQ(counts.enabled, 1);
    EXPECT_EQ(counts.background, 1);
    EXPECT_EQ(counts.all_groups, 1);
    EXPECT_TRUE(counts.groups.empty());
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(controller.get_background_visibility(), 1.0f);
    // Applying the controller's own settings, or setting values it already holds, must leave the
    // change count at 1.
    controller.apply_settings(controller.get_settings());
    EXPECT_EQ(counts.changed, 1);
    controller.set_enabled(true);
    controller.set_background_visibility(1.0f);
    EXPECT_EQ(counts.changed, 1);
}
