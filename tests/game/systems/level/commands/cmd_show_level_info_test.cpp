/*
 * Checks that the command hands its level info to whatever display is current, once per start, and
 * that it ends in its first step with or without a display.
 */
#include "game/systems/level/commands/cmd_show_level_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_hud.h"
#include "game/systems/level/level_info.h"
#include "tests/support/command_trace.h"
#include "tests/support/log_capture.h"

namespace {

// A heads-up display that lists the signs it was asked to show.
class HudRecorder : public eng::Object, public LevelHud {
public:
    // Registers itself as the current display. This is the one link between recorder and command,
    // since no test passes the HUD to a command.
    HudRecorder() { current.set(this, this); }
    std::vector<std::string> shown;
    void show_level_info(const std::shared_ptr<LevelInfo>& info) override { shown.push_back(info->lvl_id); }
    void hide() override {}
    void set_seconds_in_game(double) override {}
    void set_timer_range(double) override {}
};

std::shared_ptr<LevelInfo> level_named(const std::string& id) {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = id;
    return info;
}

TEST(CMD_Show_Level_Info, ShowsTheSignOncePerStart) {
    HudRecorder hud;
    auto show = cmd_show_level_info(level_named("lvl_3"));
    EXPECT_EQ(show->_get_text(4), "CMD_Show_Level_Name (lvl_3)");
    EXPECT_EQ(steps_to_finish(*show, 0.1, 3), 1);
    EXPECT_TRUE(show->_cmd_process(0.1));  // stepped again without a start: nothing
    EXPECT_EQ(hud.shown, (std::vector<std::string>{"lvl_3"}));

    // The 2 counts passes after the first one, so the sequence makes three passes. Each ends in
    // the step that starts it, giving 3 steps and three "lvl_4" entries.
    auto passes = cmd_sequence({cmd_show_level_info(level_named("lvl_4"))}, 2);
    EXPECT_EQ(steps_to_finish(*passes, 0.1, 5), 3);
    EXPECT_EQ(hud.shown, (std::vector<std::string>{"lvl_3", "lvl_4", "lvl_4", "lvl_4"}));
}

TEST(CMD_Show_Level_Info, FinishesQuietlyWithoutADisplay) {
    LogCapture log;
    EXPECT_EQ(steps_to_finish(*cmd_show_level_info(level_named("lvl_hub")), 0.1, 3), 1);
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
