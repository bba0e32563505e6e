/*
 * Builds the list by adding a fixed step.
 */
#include "game/systems/utils/number_utils.h"

std::vector<float> NumberUtils::get_equally_separated_numbers(float min, float max, int amount) {
    if (amount <= 1) return {(min + max) * 0.5f};
    std::vector<float> numbers;
    numbers.reserve(std::size_t(amount));
    // There is one gap fewer than numbers: 0 to 10 with 5 numbers steps by 2.5.
    const float step = (max - min) / static_cast<float>(amount - 1);
    float value = min;
    for (int i = 0; i < amount; ++i) {
        numbers.push_back(value);
        value += step;
    }
    return numbers;
}
