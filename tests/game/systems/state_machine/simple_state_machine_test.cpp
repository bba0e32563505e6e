/*
 * Runs a state machine through changes that overlap, are cancelled or are forced, and compares the
 * order of events. States are tried in the order they were added, and the first whose condition
 * holds wins. A change runs the old state's leave, then the new state's entry, and announces the
 * new state when that ends. Transitions are coroutines on game time, so a superseded one still
 * runs to its end and logs it, but no longer has a say in the state.
 */
#include "game/systems/state_machine/simple_state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

constexpr double DT = 1.0 / 60.0;

using Events = std::vector<std::string>;

// A transition that logs its start, waits `seconds` of game time (none: returns at once) and logs its end.
Coro<> logged_wait(double seconds, Events* events, std::string what) {
    events->push_back(what + " start");
    // Without a wait there is nothing to suspend on, so both events are logged in one go.
    if (seconds > 0) co_await eng::seconds(seconds);
    events->push_back(what + " end");
}

struct StateMachineTest : ::testing::Test {
    SceneTree tree;
    SimpleStateMachine* machine = tree.get_root()->add_new<SimpleStateMachine>();
    Events events;

    SimpleStateMachine::Transition wait(double seconds, std::string what) {
        return SimpleStateMachine::Transition(
            [this, seconds, what] { return logged_wait(seconds, &events, what); });
    }
    // Holds a pointer, so flipping the flag in a test is seen at the next check; the flag has to
    // outlive the machine's checks.
    static SimpleStateMachine::Condition when(const bool* flag) {
        return SimpleStateMachine::Condition([flag] { return *flag; });
    }
    void record_announcements() {
        machine->state_change.connect([this](const std::string& id) { events.push_back("announce " + id); });
    }
    // An empty result stands for no state in force, as happens during an entry.
    std::string in_force() const {
        return machine->get_state_in_force() ? machine->get_state_in_force()->id : "";
    }
};

}  // namespace

TEST_F(StateMachineTest, FirstHoldingConditionWinsAndTheLastStateIsTheFallback) {
    bool a = false, b = true;
    machine->add_state_simplest("A", when(&a), {});
    machine->add_state_simplest("B", when(&b), {});
    // A missing condition counts as holding, which makes the last state the fallback.
    machine->add_state_simplest("C", {}, {});
    machine->check_current_state();
    EXPECT_EQ(in_force(), "B");
    b = false;
    machine->check_current_state();
    EXPECT_EQ(in_force(), "C");
    EXPECT_EQ(SimpleStateMachine().get_current_state(), nullptr);
}

TEST_F(StateMachineTest, HigherPriorityStateTakesOverWhileTheOldStateIsStillLeaving) {
    bool high = false, mid = false;
    machine->add_state_simplest("High", when(&high), wait(0, "enter High"), wait(0, "leave High"));
    machine->add_state_simplest("Mid", when(&mid), wait(0, "enter Mid"), wait(0, "leave Mid"));
    machine->add_state_simplest("Low", {}, {}, wait(0.5, "leave Low"));
    record_announcements();
    machine->check_current_state();
    // Drops what the setup change logged, so the list below starts with the first leave.
    events.clear();

    mid = true;
    machine->check_current_state();
    tree.step_frames(6, DT);
    high = true;
    machine->check_current_state();
    EXPECT_EQ(machine->get_state_entering()->id, "High");
    EXPECT_EQ(in_force(), "Low") << "the old state stays in force while it leaves";
    tree.step_frames(60, DT);

    EXPECT_EQ(in_force(), "High");
    // Mid was never entered, but its leave still runs when High displaces it, and Low then starts
    // leaving anew. The first leave of Low ends near 0.5 s without effect; the second ends near
    // 0.6 s and lets High in.
    EXPECT_EQ(events, (Events{"leave Low start", "leave Mid start", "leave Mid end", "leave Low start",
                              "leave Low end", "leave Low end", "enter High start", "enter High end",
                              "announce High"}));
}

TEST_F(StateMachineTest, ChangeDuringAnEntryCancelsItAndOnlyTheNewestIsAnnounced) {
    bool b = true;
    int changes = 0;
    machine->add_state_simplest("B", when(&b), wait(0.5, "enter B"), wait(0, "leave B"));
    machine->add_state_simplest("C", {}, wait(0.2, "enter C"));
    record_announcements();
    machine->state_changed.connect([&] { ++changes; });
    machine->check_current_state();
    tree.step_frames(6, DT);
    EXPECT_EQ(machine->get_state_in_force(), nullptr) << "nothing is in force during an entry";

    b = false;
    machine->check_current_state();
    tree.step_frames(60, DT);
    EXPECT_EQ(in_force(), "C");
    // C takes 0.2 s from 0.1 s on, so it is announced near 0.3 s. The abandoned entry of B ends
    // near 0.5 s and announces nothing.
    EXPECT_EQ(events, (Events{"enter B start", "leave B start", "leave B end", "enter C start", "enter C end",
                              "announce C", "enter B end"}));
    EXPECT_EQ(changes, 1);
}

TEST_F(StateMachineTest, ForcedTransitionStateRunsToItsEndThenConditionsRuleAgain) {
    machine->add_transition_state("Attack", wait(0.3, "attack"));
    machine->add_state_simplest("Idle", {}, {});
    machine->check_current_state();
    machine->do_state("Attack");
    // Idle would hold at this check, but it must wait until the attack has ended.
    machine->check_current_state();
    EXPECT_EQ(machine->get_state_entering()->id, "Attack") << "other changes wait for the forced state";
    tree.step_frames(30, DT);
    EXPECT_EQ(in_force(), "Attack");
    // The forced state stays in force after its end until a check looks at the conditions again.
    machine->check_current_state();
    EXPECT_EQ(in_force(), "Idle");
    EXPECT_EQ(events, (Events{"attack start", "attack end"}));
}

TEST_F(StateMachineTest, ReForcingTheStateInForceNeverLocksOutTheConditions) {
    struct Case {
        const char* what;
        std::vector<const char*> forced;
    };
    const Case cases[] = {
        {"the fallback, already in force", {"Idle"}},
        {"an instant one-off state, twice before a check", {"Bark", "Bark"}},
        {"a waiting one-off state, twice while it is entered", {"Attack", "Attack"}},
        {"an instant one-off state, then the fallback", {"Bark", "Idle", "Idle"}},
    };
    for (const Case& c : cases) {
        // A new machine for each case keeps the forced states of one from affecting the next.
        SimpleStateMachine* m = tree.get_root()->add_new<SimpleStateMachine>();
        bool alert = false;
        m->add_state_simplest("Alert", when(&alert), {});
        m->add_transition_state("Bark", {});
        m->add_transition_state("Attack", wait(0.2, "attack"));
        m->add_state_simplest("Idle", {}, {});
        m->check_current_state();
        for (const char* id : c.forced) m->do_state(id);
        // Half a second outlasts the 0.2 s attack, so a state still locked by then would keep
        // Alert out.
        tree.step_frames(30, DT);
        alert = true;
        m->check_current_state();
        tree.step_frames(1, DT);
        ASSERT_NE(m->get_state_in_force(), nullptr) << c.what;
        EXPECT_EQ(m->get_state_in_force()->id, "Alert") << c.what;
    }
}

TEST_F(StateMachineTest, UnknownForcedIdChangesNothingAndSaysSoWhenDebugging) {
    machine->add_state_simplest("Idle", {}, {});
    machine->check_current_state();
    machine->debug = true;
    std::vector<std::string> lines;
    Log::set_console_enabled(false);
    // The listener writes to a local vector and must be removed before that goes out of scope.
    int id = Log::add_listener([&](const LogLine& l) { lines.push_back(l.text); });
    machine->do_state("Nope");
    Log::remove_listener(id);
    Log::set_console_enabled(true);
    EXPECT_EQ(in_force(), "Idle");
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{"[SIMPLE STATE MACHINE] Couldnt find state 'Nope' ([<state:'Idle'>])"}));
}

TEST_F(StateMachineTest, DebugLinesOfAChangeThroughLeaveAndEntry) {
    bool b = false;
    machine->add_state_simplest("B", when(&b), wait(0, "enter B"));
    machine->add_state_simplest("A", {}, {}, wait(0, "leave A"));
    machine->check_current_state();
    machine->debug = true;
    tree.step(DT);
    // Capture starts after the setup, whose change was the first call, so this one is number 2.
    LogCapture log;
    b = true;
    machine->check_current_state();
    // Leave and entry both finish at once, so all six lines appear without stepping a frame.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "[SIMPLE STATE MACHINE] Changing state from <state:'A'> (was going <null>) to <state:'B'> "
                  "NEW CALL:2 [1]",
                  "[SIMPLE STATE MACHINE] Leaving state 'A' call:2 [1]",
                  "[SIMPLE STATE MACHINE] Left state 'A' (true)  call:2 [1]",
                  "[SIMPLE STATE MACHINE] Entering 'B'  call:2 [1]",
                  "[SIMPLE STATE MACHINE] Entered state 'B' (true)  call:2 [1]",
                  "[SIMPLE STATE MACHINE] In state 'B'  call:2 [1]",
              }));
}

TEST_F(StateMachineTest, PerFrameCallablesRunOnlyWhileTheStateIsInForce) {
    bool moving = false;
    int frames = 0, physics = 0;
    // The machine now checks on its own, so this test makes no check itself.
    machine->check_every_physics_frame = true;
    machine->add_state("Move", when(&moving), wait(0.25, "enter Move"), {},
                       SimpleStateMachine::Process([&](double) { ++frames; }),
                       SimpleStateMachine::Process([&](double) { ++physics; }));
    machine->add_state_simplest("Idle", {}, {});
    tree.step(DT);
    EXPECT_EQ(in_force(), "Idle");
    moving = true;
    // Ten frames are about 0.17 s, still inside the 0.25 s entry; twenty more make 0.5 s and pass
    // its end.
    tree.step_frames(10, DT);
    EXPECT_EQ(frames + physics, 0) << "nothing runs during the entry";
    tree.step_frames(20, DT);
    EXPECT_EQ(in_force(), "Move");
    EXPECT_GT(frames, 0);
    EXPECT_GT(physics, 0);
}
