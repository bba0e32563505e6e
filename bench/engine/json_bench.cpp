#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/str.h"
#include "engine/io/json.h"

using namespace eng;

// A flat JSON object of N keys ("KEY_0":"0", ...): parsing must stay linear in N (2,000, 8,000 and 32,000
// keys), as a large saved map or a hostile text may hold tens of thousands of them.
static void BM_ParseObjectOfNKeys(benchmark::State& state) {
    const auto keys = state.range(0);
    std::string text = "{";
    for (std::int64_t k = 0; k < keys; ++k) text += str(k ? "," : "", "\"KEY_", k, "\":\"", k, "\"");
    text += "}";
    for (auto _ : state) {
        Variant parsed = JSON::parse_string(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetComplexityN(keys);
}
BENCHMARK(BM_ParseObjectOfNKeys)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
