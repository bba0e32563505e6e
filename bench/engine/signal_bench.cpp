/*
 * Measures what signal dispatch costs over a plain loop of callbacks: both timed routes end in the
 * same handler objects, so the work done per call is equal.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/engine/baseline.h"
#include "engine/core/signal.h"

using namespace eng;

namespace {

struct Handler : Object {
    long calls = 0;
    // Adds the amount, so with the 1 passed by both sides the sum equals the number of calls.
    void on_hit(int amount) { calls += amount; }
};

// One signal emitted to 1,000 connected member handlers, beside a vector of 1,000 std::function calling
// the same members.
void BM_EmitTo1000Handlers(benchmark::State& state) {
    Signal<int> sig;
    std::vector<std::unique_ptr<Handler>> handlers;
    std::vector<std::function<void(int)>> plain;
    for (int i = 0; i < 1000; ++i) {
        handlers.push_back(std::make_unique<Handler>());
        // Stays valid while the vector grows: reallocation moves the owning pointers, not the heap
        // objects they own.
        Handler* handler = handlers.back().get();
        sig.connect(handler, &Handler::on_hit);
        plain.emplace_back([handler](int amount) { handler->on_hit(amount); });
    }
    bench::run_beside_baseline(
        state, [&] { sig.emit(1); },
        [&] {
            for (const auto& fn : plain) fn(1);
        });
    benchmark::DoNotOptimize(handlers.front()->calls);
}
BENCHMARK(BM_EmitTo1000Handlers)->Unit(benchmark::kMicrosecond);

}  // namespace
