/*
 * Drives coroutines through a scene tree and through bare signals, and checks when they resume,
 * what an await hands back and when their frames are destroyed. A test starts a coroutine, which
 * runs at once up to its first real wait, then steps the tree or emits a signal and compares the
 * strings the coroutine appended to a log. Strings held outside the coroutine stay readable after
 * its frame is gone. Many tests also check running_coroutine_count(), which must be back at zero
 * once a chain has finished, been cancelled or lost its owner or signal.
 */
#include "engine/coro/coro.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

// Thirty steps of this length make up the 0.5 s that the timer test waits for.
constexpr double kFrame = 1.0 / 60.0;

// A node whose member coroutines are owned by it.
class Actor : public Clones<Actor, Node> {
public:
    std::vector<std::string> log;
    Signal<int, std::string> hit;
    Signal<> done;

    Coro<> wait_frames(int n) {
        // Each pass suspends once, so the line below is logged on the n-th frame; with n at zero
        // the loop is skipped and it is logged without a wait.
        for (int i = 0; i < n; ++i) co_await next_frame();
        log.push_back("frames done");
    }
    Coro<> wait_physics() {
        co_await next_physics_frame();
        log.push_back("physics");
    }
    Coro<> wait_seconds(double s) {
        co_await seconds(s);
        log.push_back("seconds");
    }
    Coro<> wait_hit() {
        // The await yields both arguments in the order they were emitted, so emit(3, "boss") gives
        // amount 3 and origin "boss" and logs "boss3".
        auto [amount, origin] = co_await hit;
        log.push_back(origin + std::to_string(amount));
    }
    Coro<int> doubled_after_a_frame(int v) {
        co_await next_frame();
        co_return v * 2;
    }
    Coro<> awaits_child() {
        // This coroutine stays suspended as long as its child does; 21 comes back doubled, so the
        // log reads 42.
        int r = co_await doubled_after_a_frame(21);
        log.push_back("child gave " + std::to_string(r));
    }
    // Runs as a member of this actor while both the signal and the log belong to `other`, which
    // lets a test free the coroutine's owner and still emit the signal and read the log.
    Coro<> wait_hit_of(Actor* other) {
        co_await other->hit;
        other->log.push_back("hit seen by another");
    }
    Coro<> wait_leaving(Node* other) {
        co_await other->tree_exiting;
        log.push_back("left");
    }
};

struct CoroFixture : ::testing::Test {
    SceneTree tree;
    // Initialised from `tree`, which must therefore stay declared above it. The pointer dangles
    // once a test has freed the actor, so later checks go through something else.
    Actor* actor = tree.get_root()->add_new<Actor>();
};

// Has no wait of its own, so awaiting it continues straight on: immediate(1) yields 2 while
// start() is still running.
Coro<int> immediate(int v) {
    co_return v + 1;
}

// Belongs to no object, and keeps a bare pointer to the log, which has to outlive the chain.
Coro<> free_coroutine(std::vector<std::string>* log) {
    int v = co_await immediate(1);
    log->push_back("immediate " + std::to_string(v));
    co_await frames(2);
    log->push_back("two frames");
}

}  // namespace

TEST_F(CoroFixture, FrameAwaitablesResumeOnTheFramesTheyName) {
    start(actor->wait_frames(3));
    start(actor->wait_physics());
    // This step resumes both chains: the physics one finishes, the other has used one of its three
    // frames and needs the two stepped next.
    tree.step(kFrame);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"physics"}));
    tree.step_frames(2);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"physics", "frames done"}));
    EXPECT_EQ(running_coroutine_count(), 0u);
}

TEST_F(CoroFixture, TimerAwaitFollowsTheTreeTimer) {
    start(actor->wait_seconds(0.5));
    // 29 frames come to about 0.483 s, still short of 0.5; the thirtieth reaches it.
    tree.step_frames(29);
    EXPECT_TRUE(actor->log.empty());
    tree.step(kFrame);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"seconds"}));
}

TEST_F(CoroFixture, SignalAwaitYieldsTheEmittedArguments) {
    start(actor->wait_hit());
    actor->hit.emit(3, "boss");
    EXPECT_EQ(actor->log, (std::vector<std::string>{"boss3"}));
    actor->hit.emit(4, "again");  // the awaiter was one-shot
    EXPECT_EQ(actor->log.size(), 1u);
}

TEST_F(CoroFixture, AwaitedCoroutineHandsBackItsResult) {
    start(actor->awaits_child());
    // One step is enough: the child resumes, returns its value, and the parent logs it within the
    // same frame.
    tree.step(kFrame);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"child gave 42"}));
    std::vector<std::string> log;
    start(free_coroutine(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"immediate 2"}));
    tree.step_frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"immediate 2", "two frames"}));
}

TEST_F(CoroFixture, NodeLeavingTheTreeCanBeAwaited) {
    Node* other = tree.get_root()->add_new<Actor>();
    start(actor->wait_leaving(other));
    // The node is taken out of the tree during the next step, which is when tree_exiting is
    // emitted and the waiting chain resumes.
    other->queue_free();
    tree.step(kFrame);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"left"}));
}

TEST_F(CoroFixture, ChainEndsSilentlyWhenItsOwnerIsFreedMidWait) {
    // Reads as null once the actor is destroyed, so the end of the test can check that without
    // using the raw pointer.
    Weak<Actor> handle(actor);
    start(actor->wait_frames(5));
    start(actor->wait_hit());
    start(actor->awaits_child());
    EXPECT_EQ(running_coroutine_count(), 3u);
    actor->queue_free();
    // Six frames are more than the five that wait_frames asks for, so a chain that outlived the
    // actor would have had time to resume.
    tree.step_frames(6);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(running_coroutine_count(), 0u);  // frames destroyed; ASan would report a leak otherwise
}

namespace {
Coro<> wait_on(Signal<>* signal, std::vector<std::string>* log) {
    co_await *signal;
    log->push_back("resumed");
}
}  // namespace

// The chain waits on a signal that outlives its owner, so nothing resumes it: its frames still go by the
// end of the frame in which the owner was freed, and a later emission runs nothing of it.
TEST_F(CoroFixture, ChainWaitingOnAnotherSignalGoesWithItsOwner) {
    for (const bool member : {true, false}) {
        std::vector<std::string> log;
        auto* owner = tree.get_root()->add_new<Actor>();
        // A member coroutine is tied to the object it is called on; a free one gets its owner from
        // the second argument of start().
        if (member)
            start(owner->wait_hit_of(actor));
        else
            start(wait_on(&actor->done, &log), owner);
        owner->queue_free();
        tree.step(kFrame);
        EXPECT_EQ(running_coroutine_count(), 0u) << (member ? "member" : "started with an owner");
        // Only one of these two signals was awaited in this pass. Emitting both and checking both
        // logs covers the member case, which would write to actor->log, and the free one, which
        // would write to `log`.
        actor->hit.emit(1, "late");
        actor->done.emit();
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(actor->log.empty());
    }
}

TEST_F(CoroFixture, StartedWithAnOwnerEndsWithThatOwner) {
    std::vector<std::string> log;
    auto owner = std::make_unique<Object>();
    start(free_coroutine(&log), owner.get());
    // The first line was logged inside start(), so only the part behind the two-frame wait is
    // lost. Three frames are then stepped, one more than that wait.
    owner.reset();
    tree.step_frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"immediate 2"}));
    EXPECT_EQ(running_coroutine_count(), 0u);
}

// Neither coroutine may run at all: free_coroutine normally logs "immediate 2" inside start(), yet
// its log stays empty. Each refusal accounts for one captured line, hence the two.
TEST_F(CoroFixture, MemberCoroutineStartedWithAnOwnerIsRefused) {
    LogCapture capture;
    auto* other = tree.get_root()->add_new<Actor>();
    CoroRef member = start(actor->wait_frames(1), other);
    // A typed pointer, so that start() is called with an owner argument whose value is null.
    const Object* none = nullptr;
    std::vector<std::string> log;
    CoroRef null_owner = start(free_coroutine(&log), none);
    tree.step_frames(2);
    EXPECT_FALSE(member.is_running());
    EXPECT_FALSE(null_owner.is_running());
    EXPECT_TRUE(actor->log.empty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.lines.size(), 2u);
    EXPECT_EQ(running_coroutine_count(), 0u);
}

TEST_F(CoroFixture, ChainEndsWhenTheAwaitedSignalIsDestroyed) {
    auto* other = tree.get_root()->add_new<Actor>();
    // Lives on the stack until the test ends, so the chain's owner is still there and only the
    // loss of the signal inside `other` can end the chain.
    struct Waiter : Object {
        Coro<> wait_on(Actor* a) {
            co_await a->done;
            reached = true;
        }
        bool reached = false;
    } waiter;
    start(waiter.wait_on(other));
    other->queue_free();
    tree.step_frames(2);
    EXPECT_FALSE(waiter.reached);
    EXPECT_EQ(running_coroutine_count(), 0u);
}

TEST_F(CoroFixture, CancelledReferenceStopsTheChain) {
    CoroRef ref = start(actor->wait_frames(3));
    EXPECT_TRUE(ref.is_running());
    ref.cancel();
    EXPECT_FALSE(ref.is_running());
    // Runs past the three frames the coroutine asked for, so a cancel that came undone would show
    // in the log.
    tree.step_frames(4);
    EXPECT_TRUE(actor->log.empty());
    EXPECT_EQ(running_coroutine_count(), 0u);
}

namespace {
// Notes when the coroutine frame it lives in goes.
struct FrameGuard {
    // Points outside the coroutine frame, so the flag can still be read once the frame is
    // destroyed.
    bool* gone;
    ~FrameGuard() { *gone = true; }
};

enum class WaitOn { Signal, AnyOfSignals, ChildOnAFrame, Frame, Seconds };

Coro<> child_waiting_a_frame() {
    co_await next_frame();
}

Coro<> wait_then_log(WaitOn wait, Signal<>* signal, bool* gone, std::vector<std::string>* log) {
    // Constructed before the first wait, so it lives in the frame through every suspension; it
    // sets the flag both when the coroutine runs to its end and when it is destroyed while
    // suspended.
    FrameGuard guard{gone};
    if (wait == WaitOn::Signal) co_await *signal;
    if (wait == WaitOn::AnyOfSignals) {
        std::vector<SignalRef> signals{*signal};
        co_await any_of(std::move(signals));
    }
    if (wait == WaitOn::ChildOnAFrame) co_await child_waiting_a_frame();
    if (wait == WaitOn::Frame) co_await next_frame();
    if (wait == WaitOn::Seconds) co_await seconds(1.0);
    log->push_back("resumed");
}

// Cancels the chain of `self` from inside it, in a child when asked, and notes whether its frames were
// still there after the cancel; the chain ends at its next wait.
Coro<> cancel_in_child(CoroRef* self, bool* gone, std::vector<std::string>* log) {
    self->cancel();
    // Reached although the chain is already cancelled: the cancel does not interrupt the running
    // code. `gone` belongs to the guard in the parent's frame, so this reports on the whole chain,
    // not just the child.
    log->push_back(*gone ? "frames gone while running" : "frames kept while running");
    co_await next_frame();
    log->push_back("after the wait");
}
Coro<> cancel_itself(CoroRef* self, bool in_child, bool* gone, std::vector<std::string>* log) {
    FrameGuard guard{gone};
    // Lets start() return first. The caller assigns *self from its result, so before this wait the
    // reference would still be empty and there would be nothing to cancel.
    co_await next_frame();
    if (in_child) {
        co_await cancel_in_child(self, gone, log);
    } else {
        self->cancel();
        log->push_back(*gone ? "frames gone while running" : "frames kept while running");
        co_await next_frame();
    }
    log->push_back("after the wait");
}
}  // namespace

namespace {
// Needs stricter alignment than the int case, which may put the promise at another distance from
// the start of the frame.
struct alignas(16) Wide {
    float values[4];
};
Coro<> yields_nothing() {
    co_return;
}
Coro<int> yields_a_number() {
    co_return 1;
}
Coro<Wide> yields_a_wide_value() {
    co_return Wide{};
}
// Whether a resume finds the frame of `coro` from its promise.
template <class T>
bool frame_found_from_promise(Coro<T> coro) {
    // After release() the Coro no longer owns the frame, so it has to be destroyed by hand below,
    // after the address comparison has been stored.
    auto h = coro.release();
    const bool found = detail::frame_of(&h.promise()).address() == h.address();
    h.destroy();
    return found;
}
}  // namespace

// Resumes reach a frame from its promise, whatever the coroutine yields.
TEST(CoroFrame, EveryFrameIsFoundFromItsPromise) {
    EXPECT_TRUE(frame_found_from_promise(yields_nothing()));
    EXPECT_TRUE(frame_found_from_promise(yields_a_number()));
    EXPECT_TRUE(frame_found_from_promise(yields_a_wide_value()));
}

// A chain cancelled while it waits, on whatever it waits, goes at once with its frames.
TEST_F(CoroFixture, ACancelledWaitingChainGoesAtOnceWhateverItWaitsOn) {
    for (WaitOn wait :
         {WaitOn::Signal, WaitOn::AnyOfSignals, WaitOn::ChildOnAFrame, WaitOn::Frame, WaitOn::Seconds}) {
        SCOPED_TRACE(int(wait));
        Signal<> signal;
        bool gone = false;
        std::vector<std::string> log;
        CoroRef ref = start(wait_then_log(wait, &signal, &gone, &log));
        ASSERT_FALSE(gone);
        ref.cancel();
        EXPECT_TRUE(gone);
        EXPECT_EQ(running_coroutine_count(), 0u);
        signal.emit();
        // The longest wait is one second, about 60 frames, so 70 would reveal a timer that still
        // resumes the chain.
        tree.step_frames(70);
        EXPECT_TRUE(log.empty());
    }
}

// A chain that cancels itself keeps its frames until its resume is over, then goes at its next wait.
TEST_F(CoroFixture, AChainCancelledFromInsideKeepsItsFramesUntilItsResumeEnds) {
    for (const bool in_child : {false, true}) {
        SCOPED_TRACE(in_child ? "in a child" : "in the root");
        bool gone = false;
        std::vector<std::string> log;
        CoroRef self;
        // The coroutine is given the address of `self` before this assignment fills it; it reads
        // it only during the step that follows.
        self = start(cancel_itself(&self, in_child, &gone, &log));
        tree.step(kFrame);
        EXPECT_EQ(log, std::vector<std::string>{"frames kept while running"});
        EXPECT_TRUE(gone);
        EXPECT_EQ(running_coroutine_count(), 0u);
        tree.step_frames(2);
        EXPECT_EQ(log.size(), 1u);
    }
}

namespace {
Coro<> await_callables(Callable<Coro<>()> valid, Callable<Coro<int>()> invalid,
                       std::vector<std::string>* log) {
    Coro<> first = valid.call();
    co_await std::move(first);
    Coro<int> second = invalid.call();
    // The object behind the callable is dead, so the call gives a coroutine with nothing to run;
    // the await goes on at once and yields 0.
    int value = co_await std::move(second);
    log->push_back("invalid gave " + std::to_string(value));
}
}  // namespace

TEST_F(CoroFixture, CoroutineCallablesAreAwaitedAndAnInvalidOneReturnsAtOnce) {
    auto dead = std::make_unique<Actor>();
    // The object must be alive to be bound; resetting it afterwards is what makes the callable
    // invalid.
    Callable<Coro<int>()> invalid = Callable<Coro<int>()>::bind(dead.get(), [] { return Coro<int>(); });
    dead.reset();
    Log::set_console_enabled(false);
    start(await_callables(Callable<Coro<>()>(actor, &Actor::wait_physics), invalid, &actor->log));
    tree.step(kFrame);
    Log::set_console_enabled(true);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"physics", "invalid gave 0"}));
    EXPECT_EQ(running_coroutine_count(), 0u);
}

namespace {
Coro<> any_then_log(Signal<>* a, Signal<int>* b, std::vector<std::string>* log) {
    // The list is built in its own statement: g++ 12 miscompiles braced lists inside co_await.
    std::vector<SignalRef> signals{*a, *b};
    // The result is the position in the list of the signal that fired: `a` is 0 and `b` is 1, so
    // emitting `b` first logs "any 1".
    int first = co_await any_of(std::move(signals));
    log->push_back("any " + std::to_string(first));
}
Coro<> all_then_log(Signal<>* a, Signal<int>* b, std::vector<std::string>* log) {
    // `a` stands at positions 0 and 2, and a single emission settles both.
    std::vector<SignalRef> signals{*a, *b, *a};
    int first = co_await all_of(std::move(signals));
    log->push_back("all, first " + std::to_string(first));
}
Coro<> empty_lists(std::vector<std::string>* log) {
    std::vector<SignalRef> none;
    co_await all_of(none);
    co_await any_of(none);
    log->push_back("empty");
}
}  // namespace

TEST(AwaitSignals, AnyOfReturnsTheFirstAndLetsGoOfTheOthers) {
    Signal<> a;
    Signal<int> b;
    std::vector<std::string> log;
    start(any_then_log(&a, &b, &log));
    b.emit(1);
    a.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"any 1"}));
    EXPECT_EQ(a.get_connection_count(), 0u);
}

TEST(AwaitSignals, AllOfWaitsForEverySignalOnceCountingRepeatsOnce) {
    Signal<> a;
    Signal<int> b;
    std::vector<std::string> log;
    start(all_then_log(&a, &b, &log));
    a.emit();
    // A second emission of `a` must not stand in for the one still awaited from `b`, so the log
    // stays empty until `b` fires.
    a.emit();
    EXPECT_TRUE(log.empty());
    b.emit(5);
    EXPECT_EQ(log, (std::vector<std::string>{"all, first 0"}));
}

TEST(AwaitSignals, EmptyListsReturnAtOnce) {
    std::vector<std::string> log;
    start(empty_lists(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"empty"}));
}

TEST(AwaitSignals, AllOfEndsTheChainWhenASignalDiesFirst) {
    auto a = std::make_unique<Signal<>>();
    Signal<int> b;
    std::vector<std::string> log;
    start(all_then_log(a.get(), &b, &log));
    a.reset();
    // No tree is stepped here, so the ended chain is collected by an explicit sweep before the
    // count is read.
    sweep_coroutines();
    EXPECT_EQ(running_coroutine_count(), 0u);
    b.emit(1);
    EXPECT_TRUE(log.empty());
}
