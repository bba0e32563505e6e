#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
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

// 1,000 coroutines each waiting on a one-frame tree timer: making, advancing and firing them every frame.
void BM_Resume1000TimerWaiters(benchmark::State& state) {
    SceneTree tree;
    Ticker* ticker = tree.get_root()->add_new<Ticker>();
    for (int i = 0; i < 1000; ++i) start(ticker->loop());
    tree.step(1.0 / 60);
    for (auto _ : state) tree.step(1.0 / 60);
    benchmark::DoNotOptimize(ticker->ticks);
}
BENCHMARK(BM_Resume1000TimerWaiters)->Unit(benchmark::kMicrosecond);

}  // namespace
