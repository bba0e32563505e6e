// The icon of a star not won yet, drawn in code: the outline of a five-pointed star, white on clear so that
// the interface can tint it.
#include <cmath>
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/icons/icon_drawing.h"
#include "game/systems/kv7_meta/star_info.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr float CENTRE = icon_drawing::SIZE * 0.5f;
constexpr float OUTER_RADIUS = 30.0f;
constexpr float INNER_RADIUS = 12.0f;
constexpr float OUTLINE = 4.0f;

// How far inside the star a point lies, in pixels along its radius (negative outside).
float star_depth(float x, float y) {
    const float dx = x - CENTRE;
    const float dy = y - CENTRE - 2.0f;
    const float arm = 2.0f * PI / 5.0f;
    // The angle from the upper tip, folded into one half of an arm: 0 at an inner corner, 1 at a tip.
    const float angle = std::fmod(std::atan2(dx, -dy) + 2.0f * PI, arm);
    const float t = std::abs(angle - arm / 2.0f) / (arm / 2.0f);
    const float edge = INNER_RADIUS + (OUTER_RADIUS - INNER_RADIUS) * t * t;
    return edge - std::hypot(dx, dy);
}

std::shared_ptr<eng::Resource> star_empty() {
    return icon_drawing::icon([](float x, float y) {
        const float depth = star_depth(x, y);
        return depth >= 0.0f && depth <= OUTLINE;
    });
}

const eng::ResourceRegistration not_won{StarInfo::ICON_STAR_EMPTY, star_empty};

}  // namespace
