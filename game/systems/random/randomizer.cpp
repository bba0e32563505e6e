/*
 * Keeps one table of random streams by name, in which each stream steps its own pair, so draws
 * from one never disturb another.
 */
#include "game/systems/random/randomizer.h"

#include "engine/core/random.h"

Randomizer::RandomizerObject::RandomizerObject(std::uint64_t starting_seed) {
    const eng::SeededValue pair = eng::rand_from_seed(starting_seed);
    _value = pair.value;
    _seed = pair.next_seed;
}

std::int64_t Randomizer::RandomizerObject::get_next_value() {
    const eng::SeededValue pair = eng::rand_from_seed(_seed + 1);
    _value = pair.value;
    _seed = pair.next_seed;
    return _value;
}

double Randomizer::RandomizerObject::randf() {
    // The mask keeps the result from going negative: a value of -1 gives 4294967295 and so exactly
    // 1.0.
    const auto low = static_cast<std::uint64_t>(get_next_value()) & 0xFFFFFFFFULL;
    return static_cast<double>(low) / static_cast<double>(INT32_MAX_VALUE);
}

double Randomizer::RandomizerObject::randf_range(double min, double max) {
    return min + (max - min) * randf();
}

Randomizer::RandomizerObject& Randomizer::get_randomizer(const std::string& id, std::uint64_t starting_seed) {
    auto& all = streams();
    auto it = all.find(id);
    // The starting seed counts only on the first request; later calls get the running stream,
    // wherever it stands.
    if (it == all.end()) it = all.emplace(id, std::make_unique<RandomizerObject>(starting_seed)).first;
    return *it->second;
}

std::map<std::string, std::unique_ptr<Randomizer::RandomizerObject>>& Randomizer::streams() {
    static std::map<std::string, std::unique_ptr<RandomizerObject>> all;
    return all;
}
