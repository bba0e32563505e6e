/*
 * Starts waiting coroutines and checks, between emitted signals and stepped frames, whether they
 * have ended. run() wraps a wait in mark(), which raises the finished flag after it, and runs it
 * at once up to its first suspension, so a wait for nothing is over when run() returns. The flag
 * must be lowered by hand before the next wait.
 */
#include "game/systems/utils/await_utils.h"

#include <gtest/gtest.h>

#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct AwaitUtilsTest : testing::Test {
    eng::SceneTree tree;
    eng::Signal<> a;
    eng::Signal<int> b;
    bool finished = false;

    void run(eng::Coro<> waiting) { eng::start(mark(std::move(waiting), &finished)); }
    // Static, with its inputs as parameters, so the coroutine's own frame holds them. The flag
    // pointed to must outlive the wait.
    static eng::Coro<> mark(eng::Coro<> waiting, bool* finished) {
        co_await std::move(waiting);
        *finished = true;
    }
};

TEST_F(AwaitUtilsTest, AllNeedsEverySignalOnceAndAnyTheFirst) {
    // The signal a is listed twice, but one emission serves both entries and leaves b alone to
    // wait for.
    run(AwaitUtils::all({a, b, a}));
    a.emit();
    EXPECT_FALSE(finished);
    b.emit(1);
    EXPECT_TRUE(finished);
    finished = false;
    run(AwaitUtils::any({a, b}));
    b.emit(2);
    EXPECT_TRUE(finished);
    finished = false;
    run(AwaitUtils::any({}));
    EXPECT_TRUE(finished);
}

// A coroutine that lasts `frames` frames.
eng::Coro<> frames_long(int frames) {
    co_await eng::frames(frames);
}

TEST_F(AwaitUtilsTest, AwaitAllWaitsForSignalsAndCoroutinesTestedOncePerFrame) {
    auto* node = tree.get_root()->add_new<eng::Node>();
    int called = 0;
    std::vector<AwaitUtils::Awaitable> list;
    list.emplace_back(eng::SignalRef(a));
    list.emplace_back(eng::Callable<void()>([&] { ++called; }));
    list.emplace_back(eng::Callable<eng::Coro<>()>([] { return frames_long(3); }));
    run(AwaitUtils::await_all(std::move(list), node));
    // The plain function is called once as the wait starts, not when the others are done.
    EXPECT_EQ(called, 1);
    a.emit();
    // The signal has come, but the coroutine lasts three frames. Four in all leave room for the
    // per-frame test to notice its end.
    tree.step_frames(2);
    EXPECT_FALSE(finished);
    tree.step_frames(2);
    EXPECT_TRUE(finished);
}

TEST_F(AwaitUtilsTest, AwaitAllReturnsAtOnceWhenEmptyAndAtTheNextTestOnceItsNodeIsGone) {
    auto* node = tree.get_root()->add_new<eng::Node>();
    run(AwaitUtils::await_all({}, node));
    EXPECT_TRUE(finished);
    finished = false;
    std::vector<AwaitUtils::Awaitable> list;
    list.emplace_back(eng::SignalRef(a));
    run(AwaitUtils::await_all(std::move(list), node));
    // The signal is not emitted here. The node goes at the end of the first frame, and the test
    // made in the second ends the wait.
    node->queue_free();
    tree.step_frames(1);
    EXPECT_FALSE(finished);
    tree.step_frames(1);
    EXPECT_TRUE(finished);
}

}  // namespace
