/*
 * Checks when and in which scene tree suspended coroutines wake up. A chain started with start
 * runs at once up to its first co_await, then waits until a tree is stepped far enough. Which tree
 * that is depends on the owner: a node inside a tree waits in that one, anything else in the
 * running tree, which is the newest still alive. The tests step trees by hand and compare the
 * order of the logged lines, also after chains are cancelled, trees are destroyed, or no tree
 * exists.
 */
#include "engine/coro/await_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

using Lines = std::vector<std::string>;

class Waiter : public Clones<Waiter, Node> {
public:
    Lines log;
    // As a member coroutine it belongs to its Waiter, whose place in a tree decides where it
    // waits.
    Coro<> wait_a_frame() {
        co_await next_frame();
        log.push_back("frame");
    }
};

Coro<> two_frames(Lines* log) {
    co_await frames(2);
    log->push_back("two frames");
}

Coro<> wait_then_log(int which, Lines* log) {
    log->push_back("before");
    if (which == 0) co_await next_frame();
    if (which == 1) co_await next_physics_frame();
    if (which == 2) co_await frames(2);
    if (which == 3) co_await seconds(1.0);
    // Reached only if the chosen wait resumes the chain; a chain that is ended while waiting
    // leaves just "before" in the log.
    log->push_back("after");
}

// Logs its name every frame; on its first frame it may end other chains.
Coro<> log_frames(std::string name, Lines* log, std::vector<CoroRef>* to_end) {
    for (;;) {
        co_await next_frame();
        log->push_back(name);
        if (to_end) {
            for (CoroRef& chain : *to_end) chain.cancel();
            // Cleared after the first use, so the chains are cancelled once and later frames only
            // log.
            to_end = nullptr;
        }
    }
}

// Takes the name by value so that it lives in the coroutine across the wait; the log is a pointer
// and must outlive the chain.
Coro<> log_after(double duration, std::string name, Lines* log) {
    co_await seconds(duration);
    log->push_back(name);
}

}  // namespace

TEST(AwaitFrame, TimedWaitsAndTreeTimersFireInTheOrderTheyWereMadeAndACancelledOneNever) {
    SceneTree tree;
    Lines log;
    start(log_after(0.1, "first", &log));
    tree.create_timer(0.1)->timeout.connect([&] { log.push_back("tree timer"); });
    CoroRef cancelled = start(log_after(0.1, "cancelled", &log));
    start(log_after(0.2, "later", &log));
    start(log_after(0.1, "last", &log));
    cancelled.cancel();
    // Five frames are about 0.083 s, short of the 0.1 s that the first timers need.
    tree.step_frames(5);
    EXPECT_TRUE(log.empty());
    tree.step(1.0 / 60);  // 0.1 s at 60 frames per second
    EXPECT_EQ(log, (Lines{"first", "tree timer", "last"}));
    // This makes 12 frames, or 0.2 s, in all.
    tree.step_frames(6);
    EXPECT_EQ(log, (Lines{"first", "tree timer", "last", "later"}));
    EXPECT_EQ(running_coroutine_count(), 0u);
}

TEST(AwaitFrame, WaitersEndedByAnEarlierOneOfTheirFrameNeverRunAndTheOthersComeInOrder) {
    SceneTree tree;
    Lines log;
    std::vector<CoroRef> to_end;
    start(log_frames("a", &log, nullptr));
    // Gets the address of a list that is still empty. That works because the chain stops at its
    // first wait, and the list is filled before the tree is stepped.
    start(log_frames("ender", &log, &to_end));
    to_end.push_back(start(log_frames("ended", &log, nullptr)));
    start(log_frames("b", &log, nullptr));
    // The two ended chains stand behind ender in the frame's order, one right after it and one
    // after b, so neither gets to log even once.
    to_end.push_back(start(log_frames("ended too", &log, nullptr)));
    tree.step_frames(2);
    EXPECT_EQ(log, (Lines{"a", "ender", "b", "a", "ender", "b"}));
    for (const CoroRef& chain : to_end) EXPECT_FALSE(chain.is_running());
}

TEST(AwaitFrame, ChainsWaitInTheirOwnersTreeElseInTheRunningTree) {
    SceneTree own;
    auto* in_tree = own.get_root()->add_new<Waiter>();
    SceneTree running;  // made last, so the running tree
    auto detached = std::make_unique<Waiter>();
    Lines unowned, node_owned;
    start(in_tree->wait_a_frame());
    start(detached->wait_a_frame());
    start(two_frames(&unowned));
    // The coroutine is a free function, so the node passed here is what ties it to the tree own.
    start(two_frames(&node_owned), in_tree);
    // Steps one tree only, so the chains waiting in own must not move.
    running.step_frames(2);
    EXPECT_TRUE(in_tree->log.empty());
    EXPECT_TRUE(node_owned.empty());
    EXPECT_EQ(detached->log, Lines{"frame"});
    EXPECT_EQ(unowned, Lines{"two frames"});
    own.step_frames(2);
    EXPECT_EQ(in_tree->log, Lines{"frame"});
    EXPECT_EQ(node_owned, Lines{"two frames"});
}

TEST(AwaitFrame, OnceOneOfTwoTreesIsLeftEveryChainWaitsInIt) {
    // Destroys the newer tree in one round and the older in the other, so the running tree has to
    // be right both when it goes itself and when another one does.
    for (bool older_goes : {false, true}) {
        auto older = std::make_unique<SceneTree>();
        auto newer = std::make_unique<SceneTree>();
        (older_goes ? older : newer).reset();
        SceneTree& left = older_goes ? *newer : *older;
        auto* in_tree = left.get_root()->add_new<Waiter>();
        auto detached = std::make_unique<Waiter>();
        Lines unowned;
        start(in_tree->wait_a_frame());
        start(detached->wait_a_frame());
        start(two_frames(&unowned));
        left.step_frames(2);
        EXPECT_EQ(in_tree->log, Lines{"frame"}) << older_goes;
        EXPECT_EQ(detached->log, Lines{"frame"}) << older_goes;
        EXPECT_EQ(unowned, Lines{"two frames"}) << older_goes;
    }
}

TEST(AwaitFrame, TheRunningTreeIsTheNewestLeftWhicheverOrderTreesGoIn) {
    auto first = std::make_unique<SceneTree>();
    auto second = std::make_unique<SceneTree>();
    auto third = std::make_unique<SceneTree>();
    EXPECT_EQ(SceneTree::get_main(), third.get());
    second.reset();
    // Removing a tree from the middle leaves the newest one running.
    EXPECT_EQ(SceneTree::get_main(), third.get());
    third.reset();
    // The second tree is already gone, so the role passes over it to the first.
    EXPECT_EQ(SceneTree::get_main(), first.get());
    Lines unowned;
    start(two_frames(&unowned));
    first->step_frames(2);
    EXPECT_EQ(unowned, Lines{"two frames"});
    first.reset();
    EXPECT_EQ(SceneTree::get_main(), nullptr);
}

TEST(AwaitFrame, WithoutATreeEveryAwaitableEndsTheChainWithOneErrorLine) {
    const char* names[] = {"next_frame", "next_physics_frame", "frames", "seconds"};
    for (int which = 0; which < 4; ++which) {
        LogCapture capture;
        Lines log;
        CoroRef ref = start(wait_then_log(which, &log));
        // With no tree to wait in, the chain ends inside start instead of staying suspended
        // forever.
        EXPECT_FALSE(ref.is_running()) << names[which];
        EXPECT_EQ(log, Lines{"before"}) << names[which];
        EXPECT_EQ(capture.lines.size(), 1u) << names[which];
        EXPECT_EQ(running_coroutine_count(), 0u) << names[which];
    }
}
