/*
 * Coroutines queue for a named token on behalf of a node, and the tests watch who gets in as
 * holders release it, leave the tree or are freed. A taker enters while the token has at most
 * no_more_than holders, so 0 means one holder and 1 means two. The token table is static and
 * shared by the tests, which is why the fixture empties it when it is destroyed.
 */
#include "game/systems/tokenizer/tokenizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct TokenizerTest : testing::Test {
    eng::SceneTree tree;
    // This body runs before the member tree is destroyed, so the tokens are dropped while the
    // tree's nodes still exist.
    ~TokenizerTest() override { Tokenizer::free_all_tokens(); }

    std::vector<eng::Node*> nodes(int count) {
        std::vector<eng::Node*> out;
        for (int i = 0; i < count; ++i) out.push_back(tree.get_root()->add_new<eng::Node>());
        return out;
    }
    // Starts a taker; `held` is set once it holds the token.
    void take(const char* token, eng::Node* who, int no_more_than, bool& held) {
        // The coroutine runs at once up to its first wait, so a taker that finds room has set its
        // flag when this returns.
        eng::start(take_and_mark(token, who, no_more_than, &held));
    }
    // The token is taken by value so that the text lives in the coroutine's frame for as long as
    // it waits. The flag is a plain pointer and must outlive the wait.
    static eng::Coro<> take_and_mark(std::string token, eng::Node* who, int no_more_than, bool* held) {
        // The node can be freed during the wait. The weak reference then reads null and the flag
        // stays false, even if the coroutine resumes.
        eng::Weak<eng::Node> taker(who);
        co_await Tokenizer::await_next_token_and_pick(token, who, no_more_than);
        if (taker.get()) *held = true;
    }
};

TEST_F(TokenizerTest, ASecondTakerWaitsUntilTheFirstReleasesOrLeaves) {
    auto n = nodes(3);
    bool held[3] = {false, false, false};
    take(Tokenizer::LASER_TOKEN, n[0], 0, held[0]);
    take(Tokenizer::LASER_TOKEN, n[1], 0, held[1]);
    take(Tokenizer::LASER_TOKEN, n[2], 0, held[2]);
    EXPECT_TRUE(held[0]);
    EXPECT_FALSE(held[1]);
    // The hand-over happens inside this call, with no frame stepped, and goes to the longest
    // waiting taker: n[1] before n[2].
    Tokenizer::free_token(Tokenizer::LASER_TOKEN, n[0]);
    EXPECT_TRUE(held[1]);
    EXPECT_FALSE(held[2]);
    // Keeping the removed node in `gone` leaves it alive, so it is the leaving that passes the
    // token on and not the destruction.
    auto gone = tree.get_root()->remove_child(n[1]);
    EXPECT_TRUE(held[2]);
}

TEST_F(TokenizerTest, NeverLetsMoreInThanAllowed) {
    auto n = nodes(3);
    bool held[3] = {false, false, false};
    // With a limit of 1 the first taker finds 0 holders and the second finds 1, so both enter; the
    // third finds 2 and waits.
    for (int i = 0; i < 3; ++i) take("mole", n[std::size_t(i)], 1, held[i]);
    EXPECT_TRUE(held[0] && held[1]);
    EXPECT_FALSE(held[2]);
    EXPECT_EQ(Tokenizer::tokens.at("mole")->nodes.size(), 2u);
    Tokenizer::free_token("mole", n[1]);
    EXPECT_TRUE(held[2]);
    EXPECT_EQ(Tokenizer::tokens.at("mole")->nodes.size(), 2u);
}

TEST_F(TokenizerTest, AFreedHolderHandsItsTokenOnAndAFreedWaiterNeverTakesIt) {
    auto n = nodes(3);
    bool held[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) take("t", n[std::size_t(i)], 0, held[i]);
    // The waiter goes first, so that the token n[0] gives up next has to pass over it and reach
    // n[2].
    n[1]->queue_free();
    tree.step_frames(1);
    n[0]->queue_free();
    tree.step_frames(1);
    EXPECT_FALSE(held[1]);
    EXPECT_TRUE(held[2]);
    ASSERT_EQ(Tokenizer::tokens.at("t")->nodes.size(), 1u);
    EXPECT_EQ(Tokenizer::tokens.at("t")->nodes[0].get(), n[2]);
}

TEST_F(TokenizerTest, LeavingAfterReleasingChangesNothingAndAnUnheldReleaseIsIgnored) {
    auto n = nodes(2);
    bool held[2] = {false, false};
    take("t", n[0], 0, held[0]);
    // n[1] holds nothing, so this must not end n[0]'s hold; the next call does, and the entry
    // disappears with its last holder.
    Tokenizer::free_token("t", n[1]);
    Tokenizer::free_token("t", n[0]);
    EXPECT_FALSE(Tokenizer::tokens.contains("t"));
    take("t", n[1], 0, held[1]);
    // n[0] gave its token back earlier, so its leaving must not take away the hold n[1] has now.
    auto gone = tree.get_root()->remove_child(n[0]);
    ASSERT_TRUE(Tokenizer::tokens.contains("t"));
    EXPECT_EQ(Tokenizer::tokens.at("t")->nodes.size(), 1u);
}

TEST_F(TokenizerTest, NoWaiterIsLeftWaitingOnATokenWithRoom) {
    struct Case {
        const char* what;
        // Takes the token for the holder, then ends its hold in some way while `waiter` waits.
        std::function<void(TokenizerTest&, eng::Node* waiter, bool& waiter_held)> run;
    };
    const Case cases[] = {
        {"every token is forgotten",
         [](TokenizerTest& t, eng::Node* waiter, bool& waiter_held) {
             bool held = false;
             t.take("t", t.nodes(1)[0], 0, held);
             t.take("t", waiter, 0, waiter_held);
             Tokenizer::free_all_tokens();
         }},
        {"a holder that took it twice is freed",
         [](TokenizerTest& t, eng::Node* waiter, bool& waiter_held) {
             eng::Node* twice = t.nodes(1)[0];
             bool first = false, second = false;
             t.take("t", twice, 0, first);
             // The limit of 1 lets the same node in again beside its own first hold. Both holds
             // must end when it is freed, or the waiter with limit 0 would stay blocked.
             t.take("t", twice, 1, second);
             ASSERT_TRUE(first && second);
             t.take("t", waiter, 0, waiter_held);
             twice->queue_free();
         }},
        {"a holder that took it outside the tree is freed",
         [](TokenizerTest& t, eng::Node* waiter, bool& waiter_held) {
             // This node is not in the tree and cannot leave it, so its destruction is what has to
             // end the hold.
             auto loose = std::make_unique<eng::Node>();
             bool held = false;
             t.take("t", loose.get(), 0, held);
             ASSERT_TRUE(held);
             t.take("t", waiter, 0, waiter_held);
             loose.reset();
         }},
    };
    for (const Case& c : cases) {
        eng::Node* waiter = nodes(1)[0];
        bool waiter_held = false;
        c.run(*this, waiter, waiter_held);
        // Queued frees take effect while frames are stepped, so the waiter is checked after that.
        tree.step_frames(2);
        EXPECT_TRUE(waiter_held) << c.what;
        ASSERT_TRUE(Tokenizer::tokens.contains("t")) << c.what;
        EXPECT_EQ(Tokenizer::tokens.at("t")->nodes.size(), 1u) << c.what;
        // The waiter now holds the token; forgetting it lets the next case start with "t" free.
        Tokenizer::free_all_tokens();
        waiter->queue_free();
        tree.step_frames(1);
    }
}

TEST_F(TokenizerTest, HoldersThatReleaseOrLeaveLeaveNothingBehind) {
    // One holder releases and is then freed, the other is freed while holding. Anything left over
    // in a round would add up and show in the counts after the loop.
    for (int round = 0; round < 50; ++round) {
        auto n = nodes(2);
        bool held[2] = {false, false};
        take("t", n[0], 0, held[0]);
        take("t", n[1], 0, held[1]);
        Tokenizer::free_token("t", n[0]);
        n[0]->queue_free();
        n[1]->queue_free();
        tree.step_frames(1);
        ASSERT_TRUE(held[1]);
    }
    EXPECT_EQ(Tokenizer::get_watched_holder_count(), 0u);
    EXPECT_TRUE(Tokenizer::tokens.empty());
}

}  // namespace
