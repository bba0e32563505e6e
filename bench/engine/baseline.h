#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>

namespace bench {

/// Which clock compares a benchmark with its baseline: the thread's processor time (what the benchmarks
/// report by default), or wall time for frames whose work runs in the GL driver's threads too.
enum class Clock { Thread, Wall };

/// Seconds on `clock`.
inline double seconds_on(Clock clock) {
    if (clock == Clock::Wall)
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// Runs the benchmark loop over `engine_iteration`, then as many iterations of `baseline_iteration` (the
/// same work done in plain C++), and reports the baseline's time per iteration ("baseline_us") and the
/// engine's time over the baseline's ("ratio"); repetitions give both their median.
template <class Engine, class Baseline>
void run_beside_baseline(benchmark::State& state, Engine&& engine_iteration, Baseline&& baseline_iteration,
                         Clock clock = Clock::Thread) {
    const double engine_start = seconds_on(clock);
    for (auto _ : state) engine_iteration();
    const double engine = seconds_on(clock) - engine_start;
    const std::int64_t iterations = state.iterations();
    const double baseline_start = seconds_on(clock);
    for (std::int64_t i = 0; i < iterations; ++i) baseline_iteration();
    const double baseline = seconds_on(clock) - baseline_start;
    state.counters["baseline_us"] = baseline / double(iterations) * 1e6;
    state.counters["ratio"] = baseline > 0 ? engine / baseline : 0.0;
}

}  // namespace bench
