/*
 * Checks the command that starts a coroutine and holds up its list until that coroutine has ended.
 * Two clocks are involved: tree.step resumes the coroutine, and _cmd_process lets the command look
 * at it, so a test has to drive both in turn. The command also has to finish when the owner dies
 * or the callable is invalid, or the list would wait forever.
 */
#include "game/systems/level/commands/cmd_await_async_callable.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/log_capture.h"

namespace {

// A node whose coroutine waits `frames` frames, then counts its return.
class Worker : public eng::Clones<Worker, eng::Node> {
public:
    // With 0 the loop in work is skipped and the coroutine returns without suspending.
    int frames = 0;
    int returned = 0;

    eng::Coro<> work() {
        for (int i = 0; i < frames; ++i) co_await eng::next_frame();
        // Reached only when the wait has run to its end, so a coroutine dropped halfway isn't
        // counted.
        ++returned;
    }
    eng::Callable<eng::Coro<>()> call() { return eng::Callable<eng::Coro<>()>(this, &Worker::work, "work"); }
};

// Waits far longer than the test steps the tree, so the end seen there can only come from the
// owner's death.
eng::Coro<> wait_long() {
    co_await eng::frames(100);
}

struct AwaitAsyncTest : testing::Test {
    // Must stay declared before the worker, whose initialiser adds it to this tree.
    eng::SceneTree tree;
    Worker* worker = tree.get_root()->add_new<Worker>();
};

TEST_F(AwaitAsyncTest, ACallThatNeverSuspendsFinishesInItsFirstStep) {
    auto wait = cmd_await_async_callable(worker->call());
    wait->_prepare();
    EXPECT_TRUE(wait->_cmd_process(0.0));
    EXPECT_EQ(worker->returned, 1);
    EXPECT_EQ(wait->_get_text(0), "CMD_Await_AsyncCallable (work)");
}

TEST_F(AwaitAsyncTest, FinishesOnTheFirstStepAfterTheCallReturnedAndCallsOncePerStart) {
    worker->frames = 2;
    auto wait = cmd_await_async_callable(worker->call());
    wait->_prepare();
    EXPECT_FALSE(wait->_cmd_process(0.0));
    // The first of two frames passes, so the coroutine is still waiting at the next look.
    tree.step(1.0 / 60.0);
    EXPECT_FALSE(wait->_cmd_process(0.1));
    tree.step(1.0 / 60.0);
    EXPECT_TRUE(wait->_cmd_process(0.1));
    EXPECT_EQ(worker->returned, 1);

    // Preparing again makes the next step start a new call, which waits its two frames afresh and
    // raises the count to 2.
    wait->_prepare();
    EXPECT_FALSE(wait->_cmd_process(0.0));
    tree.step_frames(2);
    EXPECT_TRUE(wait->_cmd_process(0.1));
    EXPECT_EQ(worker->returned, 2);
}

TEST_F(AwaitAsyncTest, AnOwnerFreedMidCallEndsTheWait) {
    worker->frames = 100;
    auto wait = cmd_await_async_callable(worker->call());
    wait->_prepare();
    EXPECT_FALSE(wait->_cmd_process(0.0));
    // The node goes away during the following tree step, with most of its 100 frames still to
    // wait. The worker pointer must not be used after that.
    worker->queue_free();
    tree.step(1.0 / 60.0);
    EXPECT_TRUE(wait->_cmd_process(0.1));

    // A free coroutine tied to an owner ends with that owner.
    auto owner = std::make_unique<Worker>();
    // A free function has no object of its own, so the owner is passed as a second argument.
    auto tied = cmd_await_async_callable(eng::Callable<eng::Coro<>()>(wait_long, "wait_long"), owner.get());
    tied->_prepare();
    EXPECT_FALSE(tied->_cmd_process(0.0));
    owner.reset();
    tree.step(1.0 / 60.0);
    EXPECT_TRUE(tied->_cmd_process(0.1));
}

TEST_F(AwaitAsyncTest, AnInvalidCallableIsReportedAndFinishes) {
    LogCapture log;
    auto wait = cmd_await_async_callable(eng::Callable<eng::Coro<>()>());
    // Taken before _prepare, so the single error is counted whether preparing or stepping reports
    // it.
    const auto errors = eng::Log::error_count();
    wait->_prepare();
    EXPECT_TRUE(wait->_cmd_process(0.0));
    EXPECT_EQ(eng::Log::error_count() - errors, 1u);
}

}  // namespace
