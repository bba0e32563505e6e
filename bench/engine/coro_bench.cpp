#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "bench/engine/baseline.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

class Looper : public Clones<Looper, Node> {
public:
    long frames = 0;
    Coro<> loop() {
        for (;;) {
            co_await next_frame();
            ++frames;
        }
    }
};

// The baseline's coroutine: a bare frame that parks its handle in a list until the next frame.
struct RawLoop {
    struct promise_type {
        RawLoop get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

struct ParkIn {
    std::vector<std::coroutine_handle<>>* list;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { list->push_back(h); }
    void await_resume() const noexcept {}
};

RawLoop raw_loop(std::vector<std::coroutine_handle<>>* next, long* frames) {
    for (;;) {
        co_await ParkIn{next};
        ++*frames;
    }
}

// 10,000 coroutines each awaiting the next frame: the cost of resuming them all in one frame, beside
// 10,000 bare coroutine handles resumed once from a list that they park in again.
void BM_Resume10000FrameWaiters(benchmark::State& state) {
    SceneTree tree;
    Looper* looper = tree.get_root()->add_new<Looper>();
    for (int i = 0; i < 10000; ++i) start(looper->loop());
    tree.step(1.0 / 60);

    std::vector<std::coroutine_handle<>> waiting;
    std::vector<std::coroutine_handle<>> resuming;
    std::vector<std::coroutine_handle<>> frames_to_free;
    long raw_frames = 0;
    for (int i = 0; i < 10000; ++i) {
        auto h = raw_loop(&waiting, &raw_frames).handle;
        frames_to_free.push_back(h);
        h.resume();
    }
    bench::run_beside_baseline(
        state, [&] { tree.step(1.0 / 60); },
        [&] {
            std::swap(waiting, resuming);
            for (std::coroutine_handle<> h : resuming) h.resume();
            resuming.clear();
        });
    for (std::coroutine_handle<> h : frames_to_free) h.destroy();
    benchmark::DoNotOptimize(looper->frames);
    benchmark::DoNotOptimize(raw_frames);
}
BENCHMARK(BM_Resume10000FrameWaiters)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

class Ticker : public Clones<Ticker, Node> {
public:
    long ticks = 0;
    Coro<> loop() {
        for (;;) {
            co_await seconds(1.0 / 60);
            ++ticks;
        }
    }
};

// The baseline's timer: seconds left and the coroutine that waits on it.
struct RawTimer {
    double left;
    std::coroutine_handle<> waiter;
    bool fired = false;
};
using RawTimers = std::vector<std::unique_ptr<RawTimer>>;

struct SleepIn {
    RawTimers* timers;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        timers->push_back(std::make_unique<RawTimer>(RawTimer{seconds, h}));
    }
    void await_resume() const noexcept {}
};

RawLoop raw_ticker(RawTimers* timers, long* ticks) {
    for (;;) {
        co_await SleepIn{timers, 1.0 / 60};
        ++*ticks;
    }
}

// Advances the timers there were at the start by `delta`, resumes the waiters of those that are up and
// drops them.
void advance_raw_timers(RawTimers& timers, double delta) {
    const std::size_t count = timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        RawTimer* timer = timers[i].get();
        timer->left -= delta;
        if (timer->left > 1e-9) continue;
        timer->fired = true;
        timer->waiter.resume();
    }
    std::erase_if(timers, [](const std::unique_ptr<RawTimer>& t) { return t->fired; });
}

// 1,000 coroutines each waiting on a one-frame tree timer: making, advancing and firing them every frame,
// beside 1,000 bare coroutines each parked on a bare heap timer in a list that a frame advances.
void BM_Resume1000TimerWaiters(benchmark::State& state) {
    SceneTree tree;
    Ticker* ticker = tree.get_root()->add_new<Ticker>();
    for (int i = 0; i < 1000; ++i) start(ticker->loop());
    tree.step(1.0 / 60);

    RawTimers timers;
    std::vector<std::coroutine_handle<>> frames_to_free;
    long raw_ticks = 0;
    for (int i = 0; i < 1000; ++i) {
        auto h = raw_ticker(&timers, &raw_ticks).handle;
        frames_to_free.push_back(h);
        h.resume();
    }
    bench::run_beside_baseline(
        state, [&] { tree.step(1.0 / 60); }, [&] { advance_raw_timers(timers, 1.0 / 60); });
    timers.clear();
    for (std::coroutine_handle<> h : frames_to_free) h.destroy();
    benchmark::DoNotOptimize(ticker->ticks);
    benchmark::DoNotOptimize(raw_ticks);
}
BENCHMARK(BM_Resume1000TimerWaiters)->Unit(benchmark::kMicrosecond);

}  // namespace
