/*
 * Maps one overall progress onto the slices of single elements.
 */
#include "game/systems/utils/array_utils.h"

// With 4 elements and progress 0.6, element 2 starts at 0.5 and gets 0.1 / 0.25 = 0.4, while
// element 3 clamps to 0.
float ArrayUtils::get_local_percentage(int index, int count, float percentage01) {
    const float slice = 1.0f / static_cast<float>(count);
    return std::clamp((percentage01 - static_cast<float>(index) * slice) / slice, 0.0f, 1.0f);
}

// Needs a count of at least 1, or the clamp bounds would cross.
ArrayUtils::Range ArrayUtils::index_range(int count, float percentage01, float percentage01_last) {
    const float slice = 1.0f / static_cast<float>(count);
    const int i_new = static_cast<int>(std::floor(percentage01 / slice));
    const int i_old = static_cast<int>(std::floor(percentage01_last / slice));
    return {std::clamp(std::min(i_new, i_old), 0, count - 1),
            std::clamp(std::max(i_new, i_old), 0, count - 1)};
}
