/*
 * Plays levels in a scene tree that the tests step frame by frame, and checks the order of their
 * commands, waits, sub-levels, readiness, debug texts and timer. A level does nothing until
 * play_level() is called; after that its queue is run as the tree steps, and its sub-levels are
 * made one after another. Much of what is tested is which frame something happens on, so the
 * number of steps between two checks matters. Marks in a shared trace show what ran and in which
 * order.
 */
#include "game/systems/level/level.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_set.h"
#include "tests/support/command_trace.h"
#include "tests/support/log_capture.h"

namespace {

using Calls = std::vector<std::string>;
constexpr double FRAME = 1.0 / 60.0;

// A level script that waits for readiness before it queues: it marks `name` in the trace, waits
// `seconds`, and marks `name` + " end".
class ScriptLevel : public eng::Clones<ScriptLevel, Level> {
public:
    CommandTrace* trace = nullptr;
    double seconds = 0.0;

protected:
    // The script is a coroutine started here, so _ready() returns before anything has been queued.
    void _ready() override { eng::start(queue_when_ready()); }

private:
    eng::Coro<> queue_when_ready() {
        co_await await_for_level_ready();
        // Nothing is queued until the wait for readiness resumes, so the frame on which the level
        // is played decides whether the commands arrive before its first step.
        cmd_array({cmd_callable(trace->mark(get_name())), cmd_wait_seconds(seconds),
                   cmd_callable(trace->mark(get_name() + " end"))});
    }
};

// What the level manager does with a top level it has just made.
eng::Coro<> play_next_frame(Level* level) {
    co_await eng::next_frame();
    level->play_level();
}

struct LevelTest : testing::Test {
    // Declared before the tree, so it is already capturing when the tree is built and is destroyed
    // after it.
    LogCapture log;
    eng::SceneTree tree;
    DevManager* dev = tree.get_root()->add_new<DevManager>();
    CommandTrace trace;

    Level* add_level(const std::string& name = "Top") {
        auto level = std::make_unique<Level>();
        level->set_name(name);
        return tree.get_root()->add_child(std::move(level));
    }
    std::shared_ptr<eng::PackedScene> script_scene(const std::string& name, double seconds) {
        // The scene hands out a pointer to the fixture's trace, so it must not outlive the
        // fixture. The name and the duration are copied, and each instantiation makes a new level
        // with them.
        return std::make_shared<eng::PackedScene>([this, name, seconds] {
            auto level = std::make_unique<ScriptLevel>();
            level->set_name(name);
            level->trace = &trace;
            level->seconds = seconds;
            return level;
        });
    }
    void press_finish_shortcut() {
        eng::Input::parse_input_event(eng::InputEventKey(eng::Key::F, true));
        tree.step(FRAME);
        // The key is let go after the step, so that a second call counts as a new press and not as
        // a key still held.
        eng::Input::parse_input_event(eng::InputEventKey(eng::Key::F, false));
    }
};

TEST_F(LevelTest, FrontCommandsRunBeforeTheQueueAndArraysKeepTheirOrder) {
    Level* level = add_level();
    // A command goes to the front unless the second argument is false, so B ends up before A. An
    // array keeps its inner order: C and D go in front of B as a block, and E and F go behind
    // "back".
    level->cmd(cmd_callable(trace.mark("A")));
    level->cmd(cmd_callable(trace.mark("B")));
    level->cmd(cmd_callable(trace.mark("back")), false);
    level->cmd_array({cmd_callable(trace.mark("C")), cmd_callable(trace.mark("D"))});
    // The null entry is passed over and does not break the array.
    level->cmd_array({cmd_callable(trace.mark("E")), nullptr, cmd_callable(trace.mark("F"))}, false);
    // Queued last and to the front, so this runs first. The command it queues from inside also
    // goes to the front, ahead of C.
    level->cmd_func(eng::Callable<void()>([&] {
        trace.calls.push_back("func");
        level->cmd(cmd_callable(trace.mark("queued inside")));
    }));
    tree.step(FRAME);
    EXPECT_TRUE(trace.calls.empty());  // nothing is stepped before it is played
    level->play_level();
    // Callables take no time, so one step empties the whole queue and finishes the level.
    tree.step(FRAME);
    EXPECT_EQ(trace.calls, (Calls{"func", "queued inside", "C", "D", "B", "A", "back", "E", "F"}));
    EXPECT_TRUE(level->is_level_finished());
    EXPECT_EQ(log.count("-- playing level Top"), 1);
}

TEST_F(LevelTest, AWaitBetweenTwoCallablesStartsWithNoTimeAndEndsWhenItReachesItsDuration) {
    Level* level = add_level();
    int finished = 0;
    level->level_finished.connect(level, [&] { ++finished; });
    std::vector<std::uint64_t> frames;
    auto mark_frame = [&] { frames.push_back(tree.get_process_frames()); };
    level->cmd_array({cmd_callable(eng::Callable<void()>(mark_frame)), cmd_wait_seconds(2.0),
                      cmd_callable(eng::Callable<void()>(mark_frame))});
    level->play_level();
    // Nine frames more than the wait needs, so a second finish would show in the counter.
    tree.step_frames(130, FRAME);
    // The first step is frame 1; 120 frames of 1/60 s later the wait reaches 2 s.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 121}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.count("[LEVEL] Level finished! [121]"), 1);
}

TEST_F(LevelTest, SubLevelsPlayInTurnAndTheParentFinishesOnceOnTheStepThatFreesTheLast) {
    Level* level = add_level();
    LevelSet set;
    set.sub_levels = {script_scene("first", 0.5), nullptr, std::make_shared<eng::PackedScene>([] {
                          return std::make_unique<eng::Node3D>();  // not a level: skipped
                      }),
                      script_scene("second", 0.5)};
    level->add_sub_set(set);
    // The null entry is dropped when the set is added. The scene that is not a level still counts,
    // because that comes out only once it has been instantiated.
    EXPECT_EQ(level->get_sub_levels().size(), 3u);
    int finished = 0;
    level->level_finished.connect(level, [&] { ++finished; });
    level->play_level();

    tree.step(FRAME);
    Level* first = level->get_current_sub_level();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_parent_level(), level);
    // The handle turns null when the level is freed, while the raw pointer would be left dangling.
    eng::Weak<Level> first_handle(first);
    while (!first->is_level_finished()) tree.step(FRAME);
    EXPECT_EQ(trace.calls, (Calls{"first", "first end"}));
    // This single step of the parent frees the first level, passes over the scene that is not a
    // level and makes the second one.
    tree.step(FRAME);
    EXPECT_EQ(first_handle.get(), nullptr);  // freed on the parent's first step after it finished
    Level* second = level->get_current_sub_level();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get_name(), "second");
    eng::Weak<Level> second_handle(second);
    while (!second_handle.get()->is_level_finished()) tree.step(FRAME);
    // The last sub-level has finished, but the parent notices this on its own next step, which is
    // also the one that frees the sub-level.
    EXPECT_EQ(finished, 0);
    tree.step(FRAME);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(second_handle.get(), nullptr);
    // Further steps must neither finish the parent again nor play a sub-level twice.
    tree.step_frames(10, FRAME);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(trace.calls, (Calls{"first", "first end", "second", "second end"}));
}

TEST_F(LevelTest, AScriptThatWaitsForReadinessOnlyQueuesInTimeAsASubLevel) {
    // As the top level, it is played at the start of the frame after it was made, and its first step
    // comes before its script resumes: it finishes empty.
    auto top = script_scene("script", 0.0)->instantiate();
    auto* script = static_cast<Level*>(tree.get_root()->add_child_node(std::move(top)));
    eng::start(play_next_frame(script), script);
    tree.step(FRAME);
    EXPECT_TRUE(script->is_level_ready());
    EXPECT_TRUE(script->is_level_finished());
    EXPECT_TRUE(trace.calls.empty());
    tree.step(FRAME);  // its commands come after the finish, and still run
    EXPECT_EQ(trace.calls, (Calls{"script", "script end"}));

    // The trace still holds the marks of the first half.
    trace.calls.clear();
    Level* parent = add_level("Parent");
    LevelSet set;
    set.sub_levels = {script_scene("sub", 0.0)};
    parent->add_sub_set(set);
    parent->play_level();
    tree.step(FRAME);  // the parent adds and plays the sub-level
    EXPECT_TRUE(trace.calls.empty());
    tree.step(FRAME);  // the script resumes first, then the sub-level's first step runs its commands
    EXPECT_EQ(trace.calls, (Calls{"sub", "sub end"}));
    // The sub-level finished during its own step, and the parent learns of it one step later.
    EXPECT_FALSE(parent->is_level_finished());
    tree.step(FRAME);
    EXPECT_TRUE(parent->is_level_finished());
}

TEST_F(LevelTest, TheFinishShortcutEndsTheSubLevelAndTheTopLevelInOneFrameOnlyWhenShortcutsAreOn) {
    Level* level = add_level();
    LevelSet set;
    // At 100 s the sub-level cannot end by itself within this test, so a finish must come from the
    // shortcut.
    set.sub_levels = {script_scene("long", 100.0)};
    level->add_sub_set(set);
    level->cmd(cmd_wait_seconds(0.05));
    level->play_level();
    // The wait of 0.05 s takes three frames, so five steps are enough to get past it and have the
    // sub-level in play.
    tree.step_frames(5, FRAME);
    Level* sub = level->get_current_sub_level();
    ASSERT_NE(sub, nullptr);

    // The setting has not been turned on yet, so the key press must change nothing.
    press_finish_shortcut();
    EXPECT_FALSE(sub->is_level_finished());
    EXPECT_FALSE(level->is_level_finished());

    dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, true);
    // With an endless command in its queue the parent could not finish on its own, even with its
    // sub-level gone. One key press has to end both levels.
    level->cmd(cmd_wait_forever());
    press_finish_shortcut();
    EXPECT_TRUE(sub->is_level_finished());
    EXPECT_TRUE(level->is_level_finished());
}

TEST_F(LevelTest, ShowsItsDebugTextsFromTheFrameAfterEnteringUntilItLeaves) {
    Level* level = add_level("Hub");
    const std::string current = level->get_debug_path("Current");
    const std::string next = level->get_debug_path("Next");
    // The instance id in the path keeps two levels of the same name apart.
    EXPECT_EQ(current, "CMD/Hub" + std::to_string(level->get_instance_id()) + "/Current");
    EXPECT_TRUE(dev->get_debug_paths().empty());
    level->cmd_array({cmd_wait_int(1), cmd_print_log("later")});
    // The level has not been played yet, so there is no current command and both queued ones are
    // listed as next.
    tree.step(FRAME);
    EXPECT_EQ(dev->get_debug_text(current), "LEVEL (Hub): \n== Current ==\n-> null");
    EXPECT_EQ(dev->get_debug_text(next), "LEVEL (Hub): \n== Next =====\nCMD_Wait_Int (1): 0\n# later");
    level->play_level();
    tree.step(FRAME);
    // Playing moved the wait from the next list to the current one, where it still shows a count
    // of 0 after its first step.
    EXPECT_EQ(dev->get_debug_text(current), "LEVEL (Hub): \n== Current ==\n-> CMD_Wait_Int (1): 0");
    EXPECT_EQ(dev->get_debug_text(next), "LEVEL (Hub): \n== Next =====\n# later");

    // The level is kept alive in this variable, so the texts must go because it left the tree and
    // not because it was destroyed.
    std::unique_ptr<eng::Node> detached = level->detach();
    EXPECT_TRUE(dev->get_debug_paths().empty());
}

TEST_F(LevelTest, OnlyTheFirstLevelMakesTheGamePackWhileItLives) {
    int made = 0;
    auto pack = std::make_shared<eng::PackedScene>([&] {
        ++made;
        auto node = std::make_unique<eng::Node>();
        node->set_name("GamePack");
        return node;
    });
    auto with_pack = [&](const std::string& name) {
        auto level = std::make_unique<Level>();
        level->set_name(name);
        // Set before the level is added, because the pack has been made by the time add_child()
        // returns: the count below is 1 without a step in between.
        level->_game_pack_scene = pack;
        return tree.get_root()->add_child(std::move(level));
    };
    Level* first = with_pack("first");
    with_pack("second");
    EXPECT_EQ(made, 1);
    // The handle to the pack is shared by the levels, and the pack itself is a child of the level
    // that made it.
    EXPECT_EQ(Level::_game_pack_node.get()->get_parent(), first);
    // Freeing the first level takes its pack along, so the third level finds none and makes a new
    // one.
    first->queue_free();
    tree.step(FRAME);
    with_pack("third");
    EXPECT_EQ(made, 2);
}

TEST_F(LevelTest, TheTimerFollowsGameTime) {
    Level* level = add_level();
    bool done = false;
    struct Waiter {
        // A static function gets its arguments copied into the coroutine. A lambda's captures
        // would stay in the lambda object and could be gone when the coroutine resumes.
        static eng::Coro<> wait(Level* level, bool* done) {
            co_await level->timer(0.5);
            *done = true;
        }
    };
    eng::start(Waiter::wait(level, &done), level);
    tree.set_time_scale(0.5);
    // At half speed a frame adds 1/120 s, so 0.5 s takes 60 frames: 59 frames give about 0.492 s
    // and 61 give about 0.508 s.
    tree.step_frames(59, FRAME);
    EXPECT_FALSE(done);
    tree.step_frames(2, FRAME);
    EXPECT_TRUE(done);
}

}  // namespace
