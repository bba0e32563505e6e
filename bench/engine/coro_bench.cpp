#include <benchmark/benchmark.h>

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

// 10,000 coroutines each awaiting the next frame: the cost of resuming them all in one frame.
void BM_Resume10000FrameWaiters(benchmark::State& state) {
    SceneTree tree;
    Looper* looper = tree.get_root()->add_new<Looper>();
    for (int i = 0; i < 10000; ++i) start(looper->loop());
    tree.step(1.0 / 60);
    for (auto _ : state) tree.step(1.0 / 60);
    benchmark::DoNotOptimize(looper->frames);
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
