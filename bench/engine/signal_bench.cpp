#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/signal.h"

using namespace eng;

namespace {

struct Handler : Object {
    long calls = 0;
    void on_hit(int amount) { calls += amount; }
};

// One signal emitted to 1,000 connected member handlers.
void BM_EmitTo1000Handlers(benchmark::State& state) {
    Signal<int> sig;
    std::vector<std::unique_ptr<Handler>> handlers;
    for (int i = 0; i < 1000; ++i) {
        handlers.push_back(std::make_unique<Handler>());
        sig.connect(handlers.back().get(), &Handler::on_hit);
    }
    for (auto _ : state) sig.emit(1);
    benchmark::DoNotOptimize(handlers.front()->calls);
}
BENCHMARK(BM_EmitTo1000Handlers)->Unit(benchmark::kMicrosecond);

}  // namespace
