#pragma once

#include <vector>

/// Evenly spaced numbers, to fan out angles and positions.
class NumberUtils {
public:
    /// `amount` numbers from `min` to `max` in equal steps for `amount` > 1; else the one number halfway.
    static std::vector<float> get_equally_separated_numbers(float min, float max, int amount);
};
