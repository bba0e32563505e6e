/*
 * Checks how a signal stores, orders, calls and drops its connections. Handlers are lambdas,
 * member functions or callables, with or without a target object, and they record their calls in
 * vectors or counters that are compared with the expected sequence. Many tests change the
 * connections between or during emissions, by connecting, disconnecting, freeing a target or
 * destroying the signal itself. Deferred handlers are the exception to immediate calls: they run
 * when the message queue is flushed.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/message_queue.h"

using namespace eng;

namespace {

struct Listener : Object {
    std::vector<int> got;
    void on_value(int v) { got.push_back(v); }
    // Logs -1 as a mark that the handler ran, since it receives no value.
    void on_nothing() { got.push_back(-1); }
    // Folds both arguments into one number so that their order shows: (2, 7) logs 207, while (7,
    // 2) would log 702.
    void on_bound(int v, int extra) { got.push_back(v * 100 + extra); }
};

struct Counted {
    int base_calls = 0;
    virtual ~Counted() = default;
    // Adds to a separate counter, so a call that missed the override in Tally would show up in
    // base_calls.
    virtual void count(int v) { base_calls += v; }
};

// A listener whose method lives in a second base and is virtual, so its member pointer carries both an
// offset and a table slot; and a const method.
struct Tally : Object, Counted {
    int calls = 0;
    mutable int peeks = 0;
    void count(int v) override { calls += v; }
    void peek() const { ++peeks; }
};

}  // namespace

TEST(Signal, MemberHandlersReachOverridesSecondBasesAndConstMethods) {
    Signal<int, std::string> sig;
    Tally tally;
    // The member pointer names the base method while the target is a Tally, so the call has to
    // adjust the address to the second base and then dispatch virtually. The emitted 5 and 2 add
    // up to 7 in calls.
    sig.connect(&tally, &Counted::count);
    // Takes none of the two emitted arguments and is const, which is why its counter is mutable.
    sig.connect(&tally, &Tally::peek);
    sig.emit(5, "x");
    sig.emit(2, "y");
    EXPECT_EQ(tally.calls, 7);
    EXPECT_EQ(tally.base_calls, 0);
    EXPECT_EQ(tally.peeks, 2);
}

TEST(Signal, HandlersMayTakeFewerArgumentsThanEmitted) {
    Signal<int, std::string> sig;
    std::vector<std::string> seen;
    sig.connect([&](int v, const std::string& s) { seen.push_back(std::to_string(v) + s); });
    sig.connect([&](int v) { seen.push_back(std::to_string(v)); });
    sig.connect([&] { seen.push_back("none"); });
    sig.emit(3, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"3x", "3", "none"}));
}

TEST(Signal, EveryHandlerGetsTheEmittedValuesThoughAnEarlierOneChangesTheEmittersVariables) {
    Signal<int, std::string> sig;
    int amount = 5;
    std::string name = "first";
    Listener listener;
    std::vector<std::string> seen;
    // Overwrites both variables that were handed to emit while two handlers are still waiting for
    // their turn.
    sig.connect([&](int v, const std::string& s) {
        seen.push_back(std::to_string(v) + s);
        amount = 0;
        name = "changed";
    });
    sig.connect(&listener, &Listener::on_value);
    sig.connect([&](int v, const std::string& s) { seen.push_back(std::to_string(v) + s); });
    sig.emit(amount, name);
    EXPECT_EQ(listener.got, std::vector<int>{5});
    // Small plain values are the ones emitted; anything larger is read where the emitter keeps it.
    EXPECT_EQ(seen, (std::vector<std::string>{"5first", "5changed"}));
}

TEST(Signal, MemberConnectionsDedupeAndCarryBoundArguments) {
    Signal<int> sig;
    Listener l;
    auto first = sig.connect(&l, &Listener::on_value);
    auto second = sig.connect(&l, &Listener::on_value);
    // Connecting the same method of the same target again returns the existing connection's id,
    // and emit(2) below calls on_value once.
    EXPECT_EQ(first, second);
    // Bound arguments follow the emitted ones, so emit(2) calls on_bound(2, 7). It is a different
    // method, so it counts as a connection of its own.
    sig.connect(&l, &Listener::on_bound, bind_args(7));
    EXPECT_TRUE(sig.is_connected(&l, &Listener::on_value));
    sig.emit(2);
    EXPECT_EQ(l.got, (std::vector<int>{2, 207}));
    sig.disconnect(&l, &Listener::on_value);
    EXPECT_FALSE(sig.is_connected(&l, &Listener::on_value));
    sig.emit(1);
    EXPECT_EQ(l.got, (std::vector<int>{2, 207, 107}));
}

TEST(Signal, ConnectionDiesWithItsTarget) {
    Signal<int> sig;
    auto l = std::make_unique<Listener>();
    int calls = 0;
    // The lambda never uses the Listener; passing it as the target ties the connection to its
    // life.
    sig.connect(l.get(), [&](int) { ++calls; });
    sig.connect(l.get(), &Listener::on_value);
    EXPECT_EQ(sig.get_connection_count(), 2u);
    l.reset();
    sig.emit(1);
    EXPECT_EQ(calls, 0);
    // After the emission, the connections of the freed target no longer count.
    EXPECT_EQ(sig.get_connection_count(), 0u);
}

TEST(Signal, TargetsEndingBetweenOrDuringEmissionsAreNotCalled) {
    Signal<> sig;
    auto early = std::make_unique<Listener>();
    auto killer = std::make_unique<Listener>();
    auto late = std::make_unique<Listener>();
    std::vector<std::string> calls;
    bool kill_late = false;
    sig.connect(early.get(), [&] { calls.push_back("early"); });
    sig.connect(killer.get(), [&] {
        calls.push_back("killer");
        if (kill_late) late.reset();
    });
    // Gives late a member connection next to its lambda, so both kinds must be skipped once it is
    // freed. This one logs into the Listener itself and adds nothing to calls.
    sig.connect(late.get(), &Listener::on_nothing);
    sig.connect(late.get(), [&] { calls.push_back("late"); });
    sig.emit();  // every target alive
    early.reset();
    sig.emit();  // one ended since
    kill_late = true;
    sig.emit();  // one ends during the emission, before its turn
    sig.emit();
    // By emission: early, killer, late; then killer, late; then killer alone, as it frees late
    // before its turn; then killer again.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"early", "killer", "late", "killer", "late", "killer", "killer"}));
    EXPECT_EQ(sig.get_connection_count(), 1u);
}

// Many objects connected to one method are called one after another by one loop: what a handler does to
// the connections after it counts at once.
TEST(Signal, HandlersOfOneMethodSeeWhatAnEarlierOneDidToTheRest) {
    // Holds the signal in a heap object, so a handler can destroy it by resetting the owner.
    struct Owner : Object {
        Signal<int> sig;
    };
    struct Peer : Object {
        std::vector<int>* log = nullptr;
        int index = 0;
        std::function<void()> action;
        void on_value(int v) {
            // The tens tell the peer and the units the emission: peer 3 logs 31 on emit(1). The
            // entry is written before the action runs, so the acting peer is always in the log.
            log->push_back(index * 10 + v);
            if (action) action();
        }
    };
    enum class Act { EndNextTarget, DisconnectNext, ConnectMany, ConnectOtherKind, DestroySignal };
    struct Case {
        Act act;
        std::vector<int> first;
        std::size_t second_calls;
    };
    // Undisturbed, emit(1) logs 1, 11, 21, 31. Peer 1 acts after logging 11, so 21 is missing when
    // peer 2 is freed or disconnected, and both 21 and 31 are missing when the signal is
    // destroyed. The last number is the count of calls made by emit(2).
    const Case cases[] = {
        {Act::EndNextTarget, {1, 11, 31}, 3},
        {Act::DisconnectNext, {1, 11, 31}, 3},
        {Act::ConnectMany, {1, 11, 21, 31}, 4 + 64},  // connected during the emission: called the next time
        {Act::ConnectOtherKind, {1, 11, 21, 31}, 4 + 1},
        {Act::DestroySignal, {1, 11}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.act));
        auto owner = std::make_unique<Owner>();
        std::vector<int> log;
        // Held by pointer, so the vector can grow inside peer 1's handler without moving any Peer
        // the signal is connected to.
        std::vector<std::unique_ptr<Peer>> peers;
        auto add_peer = [&](int index) {
            peers.push_back(std::make_unique<Peer>());
            peers.back()->log = &log;
            peers.back()->index = index;
            owner->sig.connect(peers.back().get(), &Peer::on_value);
        };
        for (int i = 0; i < 4; ++i) add_peer(i);
        owner->sig.emit(0);  // every target found alive: the next emission does not look at them
        log.clear();
        bool acted = false;
        peers[1]->action = [&] {
            // Acts on the first call only, leaving the second emission to show what the first one
            // changed.
            if (std::exchange(acted, true)) return;
            if (c.act == Act::EndNextTarget) peers[2].reset();
            if (c.act == Act::DisconnectNext) owner->sig.disconnect(peers[2].get(), &Peer::on_value);
            if (c.act == Act::ConnectMany)
                for (int i = 0; i < 64; ++i) add_peer(100 + i);
            if (c.act == Act::ConnectOtherKind) owner->sig.connect([&log](int v) { log.push_back(900 + v); });
            if (c.act == Act::DestroySignal) owner.reset();
        };
        owner->sig.emit(1);
        EXPECT_EQ(log, c.first);
        // The signal went with its owner, so there is nothing left to emit.
        if (!owner) continue;
        log.clear();
        owner->sig.emit(2);
        EXPECT_EQ(log.size(), c.second_calls);
    }
}

// Connections of different kinds side by side are called in the order they were made, however they come and
// go between emissions.
TEST(Signal, MixedKindsOfConnectionsAreCalledInTheOrderTheyWereMade) {
    struct Named : Object {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void on(int v) { log->push_back(name + std::to_string(v)); }
        // The apostrophe sets these entries apart from those of on, so a'1 and a1 are different
        // methods of one object.
        void other(int v) { log->push_back(name + "'" + std::to_string(v)); }
    };
    Signal<int> sig;
    std::vector<std::string> log;
    Named a, b, c;
    a.name = "a";
    b.name = "b";
    c.name = "c";
    for (Named* n : {&a, &b, &c}) n->log = &log;
    sig.connect(&a, &Named::on);
    sig.connect(&b, &Named::on);
    sig.connect([&](int v) { log.push_back("fn" + std::to_string(v)); });
    sig.connect(&c, &Named::on);
    sig.connect(&a, &Named::other);
    sig.connect(&b, &Named::other);
    sig.emit(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "fn1", "c1", "a'1", "b'1"}));
    log.clear();
    sig.disconnect(&b, &Named::on);
    sig.disconnect(&c, &Named::on);
    // A new connection goes to the end and does not take the place c had before, so c'2 comes
    // last.
    sig.connect(&c, &Named::other);
    sig.emit(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "fn2", "a'2", "b'2", "c'2"}));
}

TEST(Signal, OneShotRunsOnceEvenWhenEmittedFromItsOwnHandler) {
    Signal<> sig;
    int calls = 0;
    sig.connect(
        [&] {
            // The connection must be gone before its handler runs; otherwise the nested emit would
            // call this handler again without end.
            ++calls;
            sig.emit();
        },
        ConnectFlags::OneShot);
    sig.emit();
    sig.emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, EmissionSeesTheConnectionsPresentWhenItStarted) {
    Signal<> sig;
    std::vector<std::string> order;
    // Captured by reference, because the id is known only after the first handler has been
    // connected.
    std::uint64_t second = 0;
    sig.connect([&] {
        order.push_back("a");
        sig.disconnect(second);                        // removed before its turn: not called
        sig.connect([&] { order.push_back("new"); });  // added during emission: next time only
    });
    second = sig.connect([&] { order.push_back("b"); });
    sig.connect([&] { order.push_back("c"); });
    sig.emit();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    order.clear();
    sig.emit();
    // The "new" comes from the handler added during the first emission. The one added during this
    // emission waits for the next.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "new"}));
}

TEST(Signal, OwnerDestroyedByAHandlerEndsTheEmissionSafely) {
    struct Owner : Object {
        Signal<> sig;
    };
    auto owner = std::make_unique<Owner>();
    int later = 0;
    // Frees the signal, and with it the connection being called, in the middle of emit, which must
    // then stop without reaching the second handler.
    owner->sig.connect([&] { owner.reset(); });
    owner->sig.connect([&] { ++later; });
    owner->sig.emit();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(Signal, DeferredConnectionRunsAtTheFlushWithCopiedArguments) {
    Signal<std::string> sig;
    std::vector<std::string> got;
    Listener target;
    sig.connect(
        &target, [&](const std::string& s) { got.push_back(s); }, ConnectFlags::Deferred);
    {
        // Ends before the flush, so the queued call needs its own copy of the string.
        std::string temporary = "value";
        sig.emit(temporary);
    }
    EXPECT_TRUE(got.empty());
    MessageQueue::flush();
    EXPECT_EQ(got, (std::vector<std::string>{"value"}));
}

TEST(Signal, CombinedFlagsAndBoundArgumentsWorkTogether) {
    Signal<int> sig;
    Listener l;
    sig.connect(&l, &Listener::on_bound, bind_args(5), ConnectFlags::Deferred | ConnectFlags::OneShot);
    // Uses up the one-shot connection although its handler has not run yet, so emit(2) queues
    // nothing. The flush then makes a single call, on_bound(1, 5), which logs 105.
    sig.emit(1);
    sig.emit(2);
    EXPECT_TRUE(l.got.empty());
    MessageQueue::flush();
    EXPECT_EQ(l.got, (std::vector<int>{105}));
    EXPECT_FALSE(sig.is_connected(&l, &Listener::on_bound));
}

TEST(Signal, CopiesAsEmpty) {
    Signal<> sig;
    sig.connect([] {});
    // Connections stay with the original; the copy starts with none.
    Signal<> copy(sig);
    EXPECT_EQ(copy.get_connection_count(), 0u);
    EXPECT_EQ(sig.get_connection_count(), 1u);
}

TEST(Signal, CallableConnectionsUseTheCallableIdentity) {
    Signal<int> sig;
    Listener l;
    Callable<void(int)> c(&l, &Listener::on_value, "on_value");
    sig.connect(c);
    // The same callable is already connected, so this adds no second connection.
    sig.connect(c);
    EXPECT_EQ(sig.get_connection_count(), 1u);
    EXPECT_TRUE(sig.is_connected(c));
    sig.emit(4);
    sig.disconnect(c);
    sig.emit(5);
    EXPECT_EQ(l.got, (std::vector<int>{4}));
}
