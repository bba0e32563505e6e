/*
 * Checks how the hub turns a save slot's progress into a current level, a reception by the priest
 * and a starting lane, and how it then runs. `HubRun` opens a slot in memory, fills in a hub by
 * hand and adds it to the tree, which is when the hub reads the slot. Tests of the starting state
 * look at it straight away. Tests of the opening call `play_level` and step frames until the
 * controls unlock, and those with a priest follow the lines recorded in `said`. The selection
 * tests call the hub's methods directly and record its signals.
 */
#include "game/elements/levels/lvl_hub/hub_level.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_info.h"
#include "tests/support/meta_slot.h"

namespace {

using K = Kv7MetaManager;

std::shared_ptr<LevelInfo> level(const std::string& id) {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = id;
    return info;
}

// A hub over a slot in memory with four story levels, the arcade and a lane system of three lanes.
struct HubRun {
    // `first_mode` goes to the first story level, which is the current level of a new slot, so it
    // reaches the hub only in runs with that progress.
    explicit HubRun(const std::map<std::string, std::string>& stored, bool with_priest = false,
                    LevelInfo::NPCMode first_mode = LevelInfo::NPCMode::Priest) {
        // The slot comes first and the hub enters the tree last: tests read the current level and
        // the lane right after construction, with no frame in between.
        slot.open(stored);
        story[0]->npc_mode = first_mode;
        auto made = std::make_unique<HUBLevel>();
        made->set_name("Hub");
        if (with_priest) {
            made->_main_npc =
                made->add_child(eng::load<eng::PackedScene>(HUBNpc::SCENE_PATH)->instantiate_as<HUBNpc>());
        }
        made->_zap_levels = story;
        made->_arcade_level = arcade;
        auto* lanes = made->add_new<HUBLanesSystem>("Lanes");
        auto* carrier = lanes->add_new<eng::Node3D>("Carrier");
        for (float x : {0.0f, 10.0f, -10.0f}) {
            auto* anchor = carrier->add_new<eng::Node3D>("Anchor");
            anchor->set_position(eng::Vector3(x, 0.0f, 0.0f));
            lanes->lane_tabs.emplace_back(anchor);
        }
        lanes->lane_moving_graphic = carrier;
        made->_lanes_system = lanes;
        hub = slot.tree.get_root()->add_child(std::move(made));
        // Without a priest `said` stays empty. The connection is made before a test calls
        // `play_level`, so the first line is caught too.
        if (HUBNpc* priest = hub->_main_npc.get()) {
            TextFlowPlayerBubbles* main = priest->_main_flow_player.get();
            main->flow_started.connect(main, [this, main] { said.push_back(main->get_text_flow_id()); });
        }
    }
    // Steps up to `seconds` until `done` holds; whether it does.
    template <class F>
    bool step_until(F done, double seconds = 60.0) {
        // Checks `done` before each step, so no frame passes once it holds. The final call tells
        // success from running out of time.
        for (int i = 0; i < int(seconds * 60.0) && !done(); ++i) slot.tree.step(1.0 / 60.0);
        return done();
    }

    std::vector<std::shared_ptr<LevelInfo>> story{level("lvl_1"), level("lvl_2"), level("lvl_3"),
                                                  level("lvl_4")};
    std::shared_ptr<LevelInfo> arcade = level("lvl_arcade");
    MetaSlot slot;
    // The tree inside `slot` owns the hub, so this pointer is good only as long as `slot` lives.
    HUBLevel* hub = nullptr;
    /// The flows the priest's main player started, in order.
    std::vector<std::string> said;
};

// Builds the JSON object in which the slot keeps a set of ids: `lvl_4` and `lvl_arcade` give
// {"lvl_4":true,"lvl_arcade":true}. The text is longer than its opening brace from the second id
// on, which is when a comma is needed. No ids give {}.
std::string members(std::initializer_list<const char*> ids) {
    std::string text = "{";
    for (const char* id : ids) text += std::string(text.size() > 1 ? "," : "") + "\"" + id + "\":true";
    return text + "}";
}

TEST(HUBLevel, TheSlotDecidesTheCurrentAndPreviousLevelTheReceptionAndTheFirstLane) {
    struct Case {
        const char* name;
        std::string unlocked;
        std::string completed;
        const char* current;
        const char* previous;  // "" for none
        HUBLevel::Reception reception;
        int first_lane;
    };
    using R = HUBLevel::Reception;
    // In these cases the hub starts on lane 0 when the current level is already unlocked
    // (Welcome), and on lane 2 when it is still locked. A finished `lvl_1` with nothing after it
    // unlocked makes the locked `lvl_2` current, and after the last story level the arcade
    // follows.
    const Case cases[] = {
        {"new slot", "{}", "{}", "lvl_1", "", R::Introduction, 2},
        {"first complete, second locked", members({"lvl_1"}), members({"lvl_1"}), "lvl_2", "lvl_1",
         R::Victory, 2},
        {"latest unlocked not complete", members({"lvl_3"}), members({}), "lvl_3", "lvl_2", R::Welcome, 0},
        {"all complete, arcade locked", members({"lvl_4"}), members({"lvl_4"}), "lvl_arcade", "lvl_4",
         R::Ending, 2},
        {"arcade unlocked", members({"lvl_4", "lvl_arcade"}), members({"lvl_4"}), "lvl_arcade", "lvl_4",
         R::Welcome, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubRun run({{K::KEY_UNLOCKED_LEVELS, c.unlocked}, {K::KEY_COMPLETED_LEVELS, c.completed}});
        ASSERT_NE(run.hub->get_current_level(), nullptr);
        EXPECT_EQ(run.hub->get_current_level()->lvl_id, c.current);
        const std::shared_ptr<LevelInfo>& previous = run.hub->get_previous_level();
        EXPECT_EQ(previous ? previous->lvl_id : "", c.previous);
        EXPECT_EQ(run.hub->get_reception(), c.reception);
        EXPECT_EQ(run.hub->_lanes_system.get()->get_lane_tab(), c.first_lane);
        // Every level before the latest unlocked one ends unlocked and complete.
        const std::string latest = previous ? previous->lvl_id : "";
        for (const std::shared_ptr<LevelInfo>& story : run.story) {
            // `latest` holds the previous level's id, so the loop looks at the levels before that
            // one: with `lvl_4` as the previous level it checks `lvl_1` to `lvl_3`. The slots
            // store only the later ids, so the hub itself must have filled in these.
            if (story->lvl_id == latest) break;
            if (latest.empty()) break;
            EXPECT_TRUE(story->is_complete()) << story->lvl_id;
            EXPECT_TRUE(story->is_unlocked()) << story->lvl_id;
        }
        // Nothing has called `play_level` yet, and the controls stay locked until its queue has
        // run.
        EXPECT_TRUE(run.hub->are_controls_locked());
    }
}

TEST(HUBLevel, TheQueueOpensTheControlsAfterTheCalmAndMovesToThePlayLane) {
    HubRun run({{K::KEY_UNLOCKED_LEVELS, members({"lvl_2"})}});
    run.hub->play_level();
    run.slot.tree.step_frames(60);
    EXPECT_TRUE(run.hub->are_controls_locked()) << "2 s of calm first";
    // 150 steps are 2.5 s, enough to pass the 2 s of calm whatever time the first 60 frames took.
    for (int i = 0; i < 150; ++i) run.slot.tree.step(1.0 / 60.0);
    EXPECT_FALSE(run.hub->are_controls_locked());
    EXPECT_FALSE(run.hub->_lanes_system.get()->is_locked());
    EXPECT_EQ(run.hub->_lanes_system.get()->get_lane_tab(), 0);
}

TEST(HUBLevel, SelectingALockedLevelKeepsTheSelectionAndNoneClearsIt) {
    HubRun run({{K::KEY_UNLOCKED_LEVELS, members({"lvl_2"})}});
    std::vector<std::string> seen;
    run.hub->level_selected.connect(run.hub, [&](const std::shared_ptr<LevelInfo>& selected) {
        seen.push_back(selected ? selected->lvl_id : "none");
    });
    run.hub->select_level(run.story[1]);
    // `lvl_4` is locked. The refusal still emits `level_selected`, with the selection that was
    // kept, which is why `lvl_2` is seen twice below.
    run.hub->select_level(run.story[3]);
    EXPECT_EQ(run.hub->selected_level, run.story[1]);
    run.hub->select_level(nullptr);
    EXPECT_EQ(run.hub->selected_level, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"lvl_2", "lvl_2", "none"}));
}

TEST(HUBLevel, TheSameUpgradeSetOrSlotSelectedAgainChangesNothing) {
    HubRun run({});
    const std::shared_ptr<UpgradeSet> set = run.slot.meta->get_upgrade_sets().front();
    int sets = 0;
    std::vector<int> indices;
    run.hub->upgrade_set_selected.connect(run.hub, [&] { ++sets; });
    run.hub->upgrade_index_selected.connect(run.hub, [&](int index) { indices.push_back(index); });
    run.hub->select_upgrade_set(set);
    run.hub->select_upgrade_set(set);
    run.hub->select_upgrade_index(1);
    run.hub->select_upgrade_index(1);
    EXPECT_EQ(sets, 1);
    // Choosing a set resets the index to -1 and emits that. The repeated set and the repeated
    // index emit nothing.
    EXPECT_EQ(indices, (std::vector<int>{-1, 1}));
    EXPECT_EQ(run.hub->get_selected_upgrade_info(), set->get_upgrade(1));
}

TEST(HUBLevel, APlayHoldWithNothingSelectedStartsNothing) {
    HubRun run({});
    run.hub->_on_play_button_hold_finished();
    EXPECT_EQ(run.hub->selected_level, nullptr);
}

TEST(HUBLevel, ThePriestTellsTheIntroductionToTheEndBeforeTheHubOpensAndThenAsksForTheChat) {
    HubRun run({}, true);
    run.hub->play_level();
    // `flow_started` fires when a line begins, so four entries mean that the fourth is under way,
    // not that it has ended.
    ASSERT_TRUE(run.step_until([&] { return run.said.size() == 4; }));
    EXPECT_FALSE(run.hub->get_has_shown_intro()) << "the fourth line is still being said";
    EXPECT_TRUE(run.hub->are_controls_locked());
    ASSERT_TRUE(run.step_until([&] { return !run.hub->are_controls_locked(); }));
    EXPECT_TRUE(run.hub->get_has_shown_intro());
    ASSERT_TRUE(run.step_until([&] { return run.said.size() == 5; }));
    EXPECT_EQ(run.said, (std::vector<std::string>{"dial_hub_intro_1", "dial_hub_intro_2", "dial_hub_intro_3",
                                                  "dial_hub_intro_4", "dial_hub_pre_unlock"}));
    // A locked level pressed once the hub runs: the current level's still-locked line.
    run.story[0]->dial_hub_lvl_still_locked = "still_locked_lvl_1";
    // `lvl_3` is locked here, yet the line comes from `lvl_1`, the current level, and not from the
    // level that was pressed.
    run.hub->select_level(run.story[2]);
    EXPECT_EQ(run.said.back(), "still_locked_lvl_1");
    EXPECT_EQ(run.hub->selected_level, nullptr);
}

TEST(HUBLevel, AFanaticLevelMakesTheFanaticPriestAndADeadOneTakesItAwayButTheIntroductionStillCounts) {
    for (const LevelInfo::NPCMode mode : {LevelInfo::NPCMode::Fanatic, LevelInfo::NPCMode::Dead}) {
        SCOPED_TRACE(int(mode));
        HubRun run({}, true, mode);
        run.hub->play_level();
        run.slot.tree.step_frames(1);
        // Read again after the frame, because the hub replaces or removes the priest that `HubRun`
        // gave it.
        HUBNpc* priest = run.hub->_main_npc.get();
        if (mode == LevelInfo::NPCMode::Fanatic) {
            ASSERT_NE(priest, nullptr);
            EXPECT_EQ(priest->get_speaker()->voice, SpeakerVoice::FanaticPriest);
            continue;
        }
        EXPECT_EQ(priest, nullptr);
        // With nobody to speak, the controls open without waiting for the introduction's lines, so
        // 10 s is limit enough.
        ASSERT_TRUE(run.step_until([&] { return !run.hub->are_controls_locked(); }, 10.0));
        EXPECT_TRUE(run.hub->get_has_shown_intro());
        EXPECT_TRUE(run.said.empty());
    }
}

}  // namespace
