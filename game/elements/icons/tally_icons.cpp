// The icons of the level-end tally, drawn in code: a coin, rising score bars, a clock and a star.
#include <array>
#include <cmath>
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"

namespace {

using icon_drawing::icon;
using icon_drawing::in_disc;

constexpr float PI = 3.14159265f;
constexpr float CENTRE = icon_drawing::SIZE * 0.5f;
constexpr int STAR_POINTS = 5;

// The rim fills the distances from 23 to 28 and the face those up to 19; the band between stays
// clear, which sets the two apart.
std::shared_ptr<eng::Resource> coin() {
    return icon([](float x, float y) {
        const bool rim = in_disc(x, y, CENTRE, CENTRE, 28) && !in_disc(x, y, CENTRE, CENTRE, 23);
        return rim || in_disc(x, y, CENTRE, CENTRE, 19);
    });
}

std::shared_ptr<eng::Resource> score_bars() {
    return icon([](float x, float y) {
        // Three bars standing on one line, each taller than the last.
        for (int bar = 0; bar < 3; ++bar) {
            // Bars are 12 wide with gaps of 6, and y grows downwards, so a smaller top means a
            // taller bar: the last one spans x 44 to 56 and y 12 to 56.
            const float left = 8.0f + bar * 18.0f;
            const float top = 40.0f - bar * 14.0f;
            if (x >= left && x <= left + 12 && y >= top && y <= 56) return true;
        }
        return false;
    });
}

std::shared_ptr<eng::Resource> clock_face() {
    return icon([](float x, float y) {
        const bool ring = in_disc(x, y, CENTRE, CENTRE, 28) && !in_disc(x, y, CENTRE, CENTRE, 23);
        const bool minute_hand = std::abs(x - CENTRE) <= 2 && y >= 12 && y <= CENTRE;
        const bool hour_hand = std::abs(y - CENTRE) <= 2 && x >= CENTRE && x <= 46;
        return ring || minute_hand || hour_hand;
    });
}

// Inside the five-pointed star, by the even-odd rule over its ten corners.
bool in_star(float x, float y) {
    std::array<float, 2 * STAR_POINTS * 2> corners{};
    for (int i = 0; i < 2 * STAR_POINTS; ++i) {
        const float radius = i % 2 == 0 ? 30.0f : 12.0f;
        // Corners go round in steps of 36 degrees from the upper tip, even ones at radius 30, odd
        // ones at 12. The shift by 2 balances the figure: its top lies 28 above CENTRE, its lowest
        // tips about 26 below.
        const float angle = -PI / 2 + i * PI / STAR_POINTS;
        corners[std::size_t(2 * i)] = CENTRE + radius * std::cos(angle);
        corners[std::size_t(2 * i + 1)] = CENTRE + 2.0f + radius * std::sin(angle);
    }
    bool inside = false;
    // Starting j at the last corner closes the outline.
    for (int i = 0, j = 2 * STAR_POINTS - 1; i < 2 * STAR_POINTS; j = i++) {
        const float xi = corners[std::size_t(2 * i)], yi = corners[std::size_t(2 * i + 1)];
        const float xj = corners[std::size_t(2 * j)], yj = corners[std::size_t(2 * j + 1)];
        // The first test is true only for an edge that crosses the height y, so yj - yi is never
        // zero in the division after it.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

std::shared_ptr<eng::Resource> star() {
    return icon(in_star);
}

}  // namespace

const eng::ResourceRegistration coin_icon{"res://elements/icons/icon_coin", coin};
const eng::ResourceRegistration score_icon{"res://elements/icons/icon_score", score_bars};
const eng::ResourceRegistration time_icon{"res://elements/icons/icon_time", clock_face};
const eng::ResourceRegistration star_icon{"res://elements/icons/icon_star", star};
