#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "bench/engine/baseline.h"
#include "engine/core/str.h"
#include "engine/io/json.h"

using namespace eng;

namespace {

// The baseline's parse: a flat object of plain strings into a hash map, as plain code would read one;
// false for any other text.
bool parse_flat_object(std::string_view text, std::unordered_map<std::string, std::string>& out) {
    out.clear();
    std::size_t at = 0;
    auto skip_space = [&] {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\n' || text[at] == '\t' || text[at] == '\r'))
            ++at;
    };
    auto string = [&](std::string_view& s) {
        skip_space();
        if (at >= text.size() || text[at] != '"') return false;
        const std::size_t end = text.find_first_of("\"\\", at + 1);
        if (end == std::string_view::npos || text[end] != '"') return false;
        s = text.substr(at + 1, end - at - 1);
        at = end + 1;
        return true;
    };
    auto expect = [&](char c) {
        skip_space();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    };
    if (!expect('{')) return false;
    skip_space();
    if (at < text.size() && text[at] == '}') return true;
    for (;;) {
        std::string_view key;
        std::string_view value;
        if (!string(key) || !expect(':') || !string(value)) return false;
        out.insert_or_assign(std::string(key), std::string(value));
        if (expect('}')) return true;
        if (!expect(',')) return false;
    }
}

}  // namespace

// A flat JSON object of N keys ("KEY_0":"0", ...): parsing must stay linear in N (2,000, 8,000 and 32,000
// keys), as a large saved map or a hostile text may hold tens of thousands of them. Beside it, the same
// text read into a hash map of strings in plain code.
static void BM_ParseObjectOfNKeys(benchmark::State& state) {
    const auto keys = state.range(0);
    std::string text = "{";
    for (std::int64_t k = 0; k < keys; ++k) text += str(k ? "," : "", "\"KEY_", k, "\":\"", k, "\"");
    text += "}";
    std::unordered_map<std::string, std::string> plain;
    bench::run_beside_baseline(
        state,
        [&] {
            Variant parsed = JSON::parse_string(text);
            benchmark::DoNotOptimize(parsed);
        },
        [&] {
            benchmark::DoNotOptimize(parse_flat_object(text, plain));
            plain = {};
        });
    state.SetComplexityN(keys);
}
BENCHMARK(BM_ParseObjectOfNKeys)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
